#pragma once

#include "core/password_gate.h"
#include "core/wallet_secrets.h"
#include "screens/screen_context.h"

#include <QFuture>
#include <QString>

// A wallet's private key behind the password gate, as the transaction road
// and the key back-up take it: the gate with the caller's policy, then the
// key on a worker with the loading overlay up from the gate's end.
class KeyUnlock
{
public:
    struct Unlocked
    {
        GateResult::Kind gate = GateResult::Cancelled;
        QString key;                      // hex, no "0x"; the holder wipes it
        ScreenContext::BusyHold busy;    // the overlay, for as long as it is held
    };

    // Ends with the gate's kind and no key when the gate did not open; a
    // key that cannot be had is a CoreError. A wallet that holds no key
    // (watch-only) is told so with a toast and ends cancelled, no gate
    // shown. Nothing runs once the screen is gone.
    static QFuture<Unlocked> unlock(ScreenContext &screen, const WalletSecrets &wallet, const GatePolicy &policy);
};
