#include "pages/wallet_transaction/receive_controller.h"

#include "ui/common_utils.h"
#include "state/session.h"

using namespace Qt::StringLiterals;

void ReceiveController::onInit()
{
    const QString symbol = arguments().value(u"symbol"_s).toString();
    if (!symbol.isEmpty())
        m_symbol = symbol;
    const Session *session = services().session;
    m_walletAddress = session->walletAddress();
    m_receiveLink = CommonUtils::walletReceiveUrl(m_walletAddress, session->instanceId());
}

void ReceiveController::changeNum(const QString &text)
{
    m_receivableAmount = text;
    emit receivableAmountChanged();
}

void ReceiveController::copyAddress()
{
    CommonUtils::copy(m_walletAddress);
}
