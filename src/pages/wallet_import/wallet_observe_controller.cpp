/*
 * Adds a watch-only wallet from an address and a name. Typed and scanned input both pass through
 * the setters, and checkNextEnabled then refreshes the error key and the add flag that nextAction
 * relies on. After the store accepts the wallet, the route's isFromSetting argument decides where
 * the user lands.
 */
#include "pages/wallet_import/wallet_observe_controller.h"

#include "app/global_data_sp.h"
#include "app/notifier.h"
#include "core/async.h"
#include "core/wallet.h"
#include "screens/navigator.h"
#include "ui/common_utils.h"
#include "wallets/new_wallet.h"
#include "wallets/wallet_flow.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

void WalletObserveController::onInit()
{
    m_isFromSetting = arguments().value(u"isFromSetting"_s).toBool();
}

void WalletObserveController::setAddress(const QString &text)
{
    m_address = text;
    checkNextEnabled();
}

void WalletObserveController::setName(const QString &text)
{
    m_name = text.left(MaxNameLength);
    checkNextEnabled();
}

void WalletObserveController::checkNextEnabled()
{
    // Blanks alone are no address yet: the trimmed text is judged.
    const bool hadError = addressError();
    // The error flag is derived from the key that this call overwrites, so hadError is read first.
    // Changing from one error key to another notifies the key alone; addressErrorChanged is for an
    // error appearing or going away.
    if (assignAndNotify(m_addressErrorKey, Wallet::addressFieldProblemKey(addressText()),
                        &WalletObserveController::addressErrorKeyChanged)
        && addressError() != hadError)
        emit addressErrorChanged();
    assignAndNotify(m_addEnabled, !addressText().isEmpty() && !addressError() && !nameText().isEmpty(),
                    &WalletObserveController::addEnabledChanged);
}

void WalletObserveController::scanAction()
{
    Async::on(this, scanQrCode()).then([this](const QString &scanned) {
        const QString address = CommonUtils::addressFromScan(scanned);
        // A scan without an address leaves the field as it was.
        if (address.isEmpty())
            return;
        setAddress(address);
        emit addressScanned(address);
    });
}

void WalletObserveController::nextAction()
{
    // A second tap while one adds is ignored.
    if (!m_addEnabled || m_adding)
        return;
    m_adding = true;
    // Clears the flag on every way out, the failed add included.
    auto done = qScopeGuard([this] { m_adding = false; });

    // Asked before the wallet is added, as afterwards the store would no longer be empty.
    const bool isFirst = !WalletFlow::hasStoredWallets(*services().store);
    CreateWalletEntity wallet = NewWallet::watchOnly(addressText(), nameText(), isFirst);
    StoreResult<bool> added = WalletFlow::addWallet(*services().store, wallet, isFirst);
    // A failed write is told as an address already stored is: the user
    // learns that nothing was added.
    if (!added || !*added) {
        services().notifier->toastKey(u"import_fail"_s);
        return;
    }
    services().notifier->toastKey(u"observation_wallet_successfully"_s);
    Navigator *navigator = services().navigator;
    if (m_isFromSetting) {
        navigator->back();
        navigator->back(true);
        return;
    }
    // Outside settings the app is marked as set up before the main page replaces the whole page
    // stack.
    GlobalDataSp::putIsAppInit();
    navigator->replaceAll(u"/mainHome"_s);
}
