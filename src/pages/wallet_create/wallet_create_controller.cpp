#include "pages/wallet_create/wallet_create_controller.h"

#include "flows/wallet_setup_origin.h"
#include "screens/navigator.h"

using namespace Qt::StringLiterals;

void WalletCreateController::setName(const QString &text)
{
    m_name = text.left(MaxNameLength);
    checkNextValid();
}

void WalletCreateController::setSalt(const QString &text)
{
    m_salt.setSalt(text);
    checkNextValid();
}

void WalletCreateController::setSaltRepeat(const QString &text)
{
    m_salt.setRepeat(text);
    checkNextValid();
}

void WalletCreateController::changeSaltBoxSelected()
{
    m_salt.toggle();
    checkNextValid();
}

void WalletCreateController::checkNextValid()
{
    const QString name = nameText();
    m_nextEnabled = !name.isEmpty() && name.size() <= MaxNameLength && m_salt.acceptable();
    m_saltMismatch = m_salt.mismatch();
    emit changed();
}

void WalletCreateController::nextAction()
{
    if (!m_nextEnabled)
        return;
    services().navigator->open(u"/passwordCreate"_s,
                               WalletSetupOrigin::fromArgs(arguments()).toArgs({{u"name"_s, nameText()}, {u"salt"_s, m_salt.value()}}));
}

void WalletCreateController::onClose()
{
    m_salt.wipe();
}
