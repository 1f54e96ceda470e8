/*
 * Stores the origin under one key in both directions; an argument map without it reads as not from
 * the guide.
 */
#include "flows/wallet_setup_origin.h"

using namespace Qt::StringLiterals;

namespace {

const QString kFromGuide = u"isFromGuide"_s;

}

WalletSetupOrigin WalletSetupOrigin::fromArgs(const QVariantMap &args)
{
    return {.fromGuide = args.value(kFromGuide).toBool()};
}

QVariantMap WalletSetupOrigin::toArgs(QVariantMap args) const
{
    args.insert(kFromGuide, fromGuide);
    return args;
}
