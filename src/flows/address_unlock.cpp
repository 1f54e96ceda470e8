/*
 * Turns a wallet id into a stored wallet whose address has been proven with the user's password.
 * The row is read afresh, its secrets go to the password gate, and the password that comes back
 * starts the proof. A proven wallet then updates the session and the headers, while a proof that
 * fails with a core or store error is reported here and ends as an empty result.
 */
#include "flows/address_unlock.h"

#include "app/notice_util.h"
#include "app/notifier.h"
#include "core/async.h"
#include "core/core_error.h"
#include "core/password_gate.h"
#include "core/secure_wipe.h"
#include "screens/screen_context.h"
#include "state/session.h"
#include "store/db_util.h"
#include "wallets/address_proof.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcAddressUnlock, "corvid.flows.address")

}

namespace AddressUnlock {

QFuture<std::optional<CreateWalletEntity>> unlock(ScreenContext &screen, qint64 walletId)
{
    using Proven = std::optional<CreateWalletEntity>;
    const PageServices &services = screen.services();
    // The stored row: password-free payment may have been switched since
    // the screen read it.
    const auto found = services.store->getCreateWalletById(walletId);
    // An id must match exactly one row; a failed read, no row or several all end here, before a
    // password is asked for.
    if (!found || found->size() != 1) {
        services.notifier->toastKey(u"operation_failed"_s);
        return QtFuture::makeReadyFuture(Proven());
    }
    const CreateWalletEntity wallet = found->constFirst();
    ScreenContext *context = &screen;
    return Async::on(context, services.passwords->obtain(wallet.secrets(), GatePolicy::walletManagement()))
        .then([context, wallet](GateResult gate) {
            // The flow ends quietly here: no toast or dialog of its own follows a gate that stayed
            // shut.
            if (!gate.opened() || !gate.password)
                return QtFuture::makeReadyFuture(Proven());
            // The continuation below captures this hold, so the busy state outlasts this function
            // and lasts until the proof is done with.
            const ScreenContext::BusyHold busy = context->holdBusy(u"busy_unlocking"_s);
            const auto proof = AddressProof::prove(context, context->services().store, wallet, *gate.password);
            SecureWipe::wipe(*gate.password);
            return proof
                .then([context, busy](const CreateWalletEntity &proven) -> Proven {
                    Session *session = context->services().session;
                    // The session may have moved to another wallet while the proof ran, so the id
                    // is compared now, not at the start.
                    if (session->walletId() == proven.id)
                        session->setWallet(proven);
                    // The headers that show the wallet read it again.
                    NoticeUtil::send(EnumNoticeEventType::queryWalletName);
                    return proven;
                })
                .onFailed([context](const CoreError &) -> Proven {
                    context->services().passwords->showFailure(FailureDialog{
                        u"wallet_address_not_its_own_title"_s, u"wallet_address_not_its_own"_s, u"close"_s, {}});
                    return std::nullopt;
                })
                .onFailed([context](const StoreError &error) -> Proven {
                    qCWarning(lcAddressUnlock).noquote() << "the proven address was not kept:" << error.detail;
                    context->services().notifier->toastKey(u"operation_failed"_s);
                    return std::nullopt;
                })
                .future();
        })
        .unwrap()
        .future();
}

}
