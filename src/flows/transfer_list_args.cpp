/*
 * Converts the transfer list's arguments to the navigator's map and back; both directions share
 * the key names below, so the two functions must change together.
 */
#include "flows/transfer_list_args.h"

using namespace Qt::StringLiterals;

namespace {
const QString kModel = u"model"_s;
const QString kConfirming = u"confirmingTxItem"_s;
const QString kFromMain = u"fromWalletMainPage"_s;
const QString kFromCross = u"fromWalletCrossPage"_s;
const QString kInstance = u"instanceId"_s;
const QString kBalance = u"tokenBalance"_s;
}

QVariantMap TransferListArgs::toArgs() const
{
    QVariantMap arguments{{kModel, model.toVariantMap()}};
    if (confirming)
        arguments.insert(kConfirming, QVariant::fromValue(*confirming));
    if (fromWalletMainPage)
        arguments.insert(kFromMain, true);
    // The instance travels only with its flag: a listInstance set while the flag is false is
    // dropped here and comes back as 0.
    if (fromWalletCrossPage) {
        arguments.insert(kInstance, listInstance);
        arguments.insert(kFromCross, true);
    }
    return arguments;
}

TransferListArgs TransferListArgs::fromArgs(const QVariantMap &arguments)
{
    TransferListArgs args;
    const QVariantMap model = arguments.value(kModel).toMap();
    args.model = WalletListItem::fromVariantMap(model);
    // Asks whether the key is there, not whether it has a value, so a balance given as empty text
    // is not replaced.
    if (!model.contains(kBalance))
        args.model.tokenBalance = u"0.0000"_s;
    const QVariant confirming = arguments.value(kConfirming);
    // A missing entry is an invalid variant, which converts to nothing, so confirming stays unset.
    if (confirming.canConvert<GetTxListContent>())
        args.confirming = confirming.value<GetTxListContent>();
    args.fromWalletMainPage = arguments.value(kFromMain).toBool();
    args.fromWalletCrossPage = arguments.value(kFromCross).toBool();
    args.listInstance = arguments.value(kInstance).toLongLong();
    return args;
}
