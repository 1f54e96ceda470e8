/*
 * Switches password-free payment on or off for the selected wallet. A change first goes through
 * the password gate; switching on then encrypts the password into a biometric pair, while
 * switching off uses an empty pair. store() writes the pair and the flag to the database, then
 * brings the wallet held here and the app's current wallet into line. m_changing bars a second
 * change until the chain has finished, failed or been cancelled.
 */
#include "pages/wallet_management/biometri_payment_controller.h"

#include "app/global_define.h"
#include "app/notifier.h"
#include "app/translator.h"
#include "core/async.h"
#include "core/core_error.h"
#include "core/password_gate.h"
#include "core/secure_wipe.h"
#include "core/wallet_pwd_util.h"
#include "state/config.h"
#include "store/db_util.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBiometricPayment, "corvid.pages.biometricpayment")

using namespace Qt::StringLiterals;

void BiometriPaymentController::onInit()
{
    if (!services().store)
        return;   // made without services (the route checks)
    const auto found = services().store->getCreateWalletById(GlobalDefine::selectedWalletId());
    if (found && !found->isEmpty()) {
        m_wallet = found->first();
        // The switch starts from the stored flag, without waiting for the reader check below.
        m_switchOn = m_wallet.isNoPwd;
        emit switchOnChanged();
    }
    Async::on(this, WalletPwdUtil::hasBiometrics()).then([this](bool available) {
        if (!available)
            qCDebug(lcBiometricPayment) << "hasBiometrics: no reader with an enrolled finger";
        m_available = available;
        emit biometricsAvailableChanged();
    });
}

void BiometriPaymentController::toast(const QString &key)
{
    services().notifier->toastKey(key);
}

void BiometriPaymentController::changeOpenStatus()
{
    // store() updates the row by this id, so a wallet without a stored one cannot be changed.
    if (m_changing || m_wallet.id == kAutoIncrementId)
        return;
    const bool on = !m_switchOn;
    // Switching off must work without the reader (it may be gone or broken).
    if (on && !m_available) {
        toast(u"biometric_no_support"_s);
        return;
    }
    m_changing = true;
    // Always the password dialog here, never the biometric check.
    auto busy = std::make_shared<BusyHold>();
    // The hold starts empty and is filled once the gate opens. The steps share it through the
    // pointer, so whichever ends the chain can release the loading view.
    Async::on(this, services().passwords->obtain(m_wallet.secrets(), GatePolicy::paymentSetting()))
        .then([this, on, busy](GateResult gate) {
            if (!gate.opened() || !gate.password)
                return Async::cancelled<std::optional<BiometricEntity>>();
            // The page's loading view, not the window's overlay.
            *busy = holdLoadingView();
            // An empty pair is still a value, so the next step goes on to store it; a missing pair
            // there means the key was not kept.
            if (!on)
                return QtFuture::makeReadyFuture(std::optional<BiometricEntity>(BiometricEntity{}));
            QFuture<std::optional<BiometricEntity>> pair = WalletPwdUtil::encryptBiometricData(*gate.password);
            SecureWipe::wipe(*gate.password);
            return pair;
        })
        .unwrap()
        .then([this, on, busy](std::optional<BiometricEntity> pair) {
            m_changing = false;
            busy->reset();
            if (!pair) {
                qCWarning(lcBiometricPayment) << "the protected storage did not keep the key";
                toast(u"operation_failed"_s);
                return;
            }
            store(on, *pair);
        })
        .onFailed([this, busy](const CoreError &error) {
            // Errors thrown as CoreError end here, with the switch still showing the old state.
            m_changing = false;
            busy->reset();
            qCWarning(lcBiometricPayment).noquote() << "setting up the pair failed:" << error.message();
            toast(u"operation_failed"_s);
        })
        .onCanceled([this] { m_changing = false; });
}

void BiometriPaymentController::store(bool on, const BiometricEntity &pair)
{
    // Kept before m_wallet takes the new pair, because switching off needs the old one to find the
    // protected entry.
    const BiometricEntity former{m_wallet.biometricEncrypt, m_wallet.biometricIV};
    if (!services().store->updateWalletNoPwdById(pair, m_wallet.id, on)) {
        // The new entry would name nothing: take it away again.
        if (on)
            WalletPwdUtil::removeBiometricData(pair);
        toast(u"operation_failed"_s);
        return;
    }
    m_wallet.isNoPwd = on;
    m_wallet.biometricEncrypt = pair.biometricEncrypt.value_or(QString());
    m_wallet.biometricIV = pair.biometricIV.value_or(QString());
    // Config holds its own copy of the current wallet; left alone, it would keep the old flag and
    // pair.
    if (Config::currentWalletEntity().id == m_wallet.id) {
        CreateWalletEntity current = Config::currentWalletEntity();
        current.isNoPwd = on;
        current.biometricEncrypt = m_wallet.biometricEncrypt;
        current.biometricIV = m_wallet.biometricIV;
        Config::setCurrentWalletEntity(current);
    }
    // The old entry goes only after the row has been updated, so a failed write leaves the wallet
    // with a pair that still exists. Failing to remove it is logged and does not undo the change.
    if (!on) {
        Async::on(this, WalletPwdUtil::removeBiometricData(former)).then([](bool removed) {
            if (!removed)
                qCWarning(lcBiometricPayment) << "the former protected entry could not be removed";
        });
    }
    m_switchOn = on;
    emit switchOnChanged();
    toast(u"successful_operation"_s);
}
