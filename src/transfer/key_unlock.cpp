/*
 * Opens the password gate for a wallet and decrypts its private key with the password the gate
 * gives. The result carries the gate's kind, the key and a hold on the loading overlay.
 */
#include "transfer/key_unlock.h"

#include "app/notifier.h"
#include "core/async.h"
#include "core/secure_wipe.h"
#include "core/wallet_pwd_util.h"

using namespace Qt::StringLiterals;

QFuture<KeyUnlock::Unlocked> KeyUnlock::unlock(ScreenContext &screen, const WalletSecrets &wallet,
                                                const GatePolicy &policy)
{
    // A wallet without a key (watched, not owned) is told so at once; no
    // password could ever open it.
    if (!wallet.hasKey()) {
        screen.services().notifier->toastKey(QStringLiteral("watch_wallet_cannot_sign"));
        return QtFuture::makeReadyFuture(Unlocked{GateResult::Cancelled, {}, {}});
    }
    ScreenContext *context = &screen;
    return Async::on(context, screen.services().passwords->obtain(wallet, policy))
        .then([context, wallet](GateResult gate) {
            // The kind is passed on as the gate gave it, with an empty key and no overlay.
            if (!gate.opened() || !gate.password)
                return QtFuture::makeReadyFuture(Unlocked{gate.kind, {}, {}});
            ScreenContext::BusyHold busy = context->holdBusy(u"busy_unlocking"_s);
            QFuture<QString> key = WalletPwdUtil::getDecryptPriKey(wallet, *gate.password);
            // Wiped only after the decryption call above, which needs it.
            SecureWipe::wipe(*gate.password);
            return Async::on(context, key)
                .then([busy](QString key) { return Unlocked{GateResult::Opened, std::move(key), busy}; })
                .future();
        })
        .unwrap()
        .future();
}
