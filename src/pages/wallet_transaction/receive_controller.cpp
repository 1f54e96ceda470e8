/*
 * Takes wallet and instance from the session once, on opening, and turns them into what the page
 * shows. Both the opening and a successful unlock go through showWallet(), which keeps flag,
 * address and link in step.
 */
#include "pages/wallet_transaction/receive_controller.h"

#include "core/async.h"
#include "flows/address_unlock.h"
#include "state/session.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

void ReceiveController::onInit()
{
    const QString symbol = arguments().value(u"symbol"_s).toString();
    if (!symbol.isEmpty())
        m_symbol = symbol;
    const Session *session = services().session;
    // Kept for unlockAddress(), which then asks for this wallet even if the session has moved on.
    m_walletId = session->walletId();
    m_instanceId = session->instanceId();
    showWallet(session->wallet());
}

void ReceiveController::showWallet(const CreateWalletEntity &wallet)
{
    m_addressShown = wallet.addressProven();
    m_walletAddress = wallet.shownAddress();
    // An unproven address clears the link, so no earlier one stays behind.
    m_receiveLink = m_addressShown ? CommonUtils::walletReceiveUrl(m_walletAddress, m_instanceId) : QString();
    emit addressChanged();
}

void ReceiveController::changeNum(const QString &text)
{
    m_receivableAmount = text;
    emit receivableAmountChanged();
}

void ReceiveController::copyAddress()
{
    if (addressShown())
        CommonUtils::copy(m_walletAddress);
}

void ReceiveController::unlockAddress()
{
    if (addressShown())
        return;
    Async::on(this, AddressUnlock::unlock(*this, m_walletId))
        .then([this](const std::optional<CreateWalletEntity> &proven) {
            // An empty result leaves the page as it was.
            if (proven)
                showWallet(*proven);
        });
}
