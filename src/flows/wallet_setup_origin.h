#pragma once

#include <QVariantMap>

// Where making or restoring a wallet started. From the first-run choice the
// flow ends on the success page; from anywhere else, on the main page. The
// choice hands it to the flow's first screen, and each step to the next, as
// the route argument "isFromGuide".
struct WalletSetupOrigin
{
    bool fromGuide = false;

    static WalletSetupOrigin fromArgs(const QVariantMap &args);
    // The arguments with the origin added.
    QVariantMap toArgs(QVariantMap args = {}) const;
};
