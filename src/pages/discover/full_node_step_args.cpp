/*
 * Packs a step's values into a route's argument map and reads them back; an absent index stays
 * absent on the way through both.
 */
#include "pages/discover/full_node_step_args.h"

using namespace Qt::StringLiterals;

FullNodeStepArgs FullNodeStepArgs::fromArgs(const QVariantMap &arguments, const QString &currentWallet)
{
    FullNodeStepArgs args;
    bool isNumber = false;
    const qint64 index = arguments.value(u"indexId"_s).toLongLong(&isNumber);
    // A missing key or text that is no number leaves indexId unset, so indexOr() gives its
    // fallback; the text "12" gives 12.
    if (isNumber)
        args.indexId = index;
    args.nodeTypeSelect = arguments.value(u"nodeTypeSelect"_s).toString();
    // Only a missing key falls back to the wallet; an empty address that was passed stays empty.
    args.benefitAddress = arguments.contains(u"benefitAddress"_s) ? arguments.value(u"benefitAddress"_s).toString()
                                                                  : currentWallet;
    return args;
}

QVariantMap FullNodeStepArgs::toArgs() const
{
    QVariantMap arguments{{u"nodeTypeSelect"_s, nodeTypeSelect}, {u"benefitAddress"_s, benefitAddress}};
    if (indexId)
        arguments.insert(u"indexId"_s, *indexId);
    return arguments;
}

QString FullNodeStepArgs::indexRowName(const QString &benefitAddress, const QString &instanceSymbol)
{
    return u"FullNodeIndex_"_s + benefitAddress + u'_' + instanceSymbol;
}
