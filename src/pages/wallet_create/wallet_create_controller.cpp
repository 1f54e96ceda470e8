/*
 * Collects a name and an optional salt pair, and opens the password page once they are acceptable.
 * Every edit ends in checkNextValid, which refreshes the flags the page shows.
 */
#include "pages/wallet_create/wallet_create_controller.h"

#include "screens/navigator.h"

using namespace Qt::StringLiterals;

// The cut comes before the trimming in nameText, so leading spaces use up part of the allowed
// length.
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
    emit saltSelectedChanged();
    checkNextValid();
}

void WalletCreateController::checkNextValid()
{
    const QString name = nameText();
    assignAndNotify(m_nextEnabled, !name.isEmpty() && name.size() <= MaxNameLength && m_salt.acceptable(),
                    &WalletCreateController::nextEnabledChanged);
    assignAndNotify(m_saltMismatch, m_salt.mismatch(), &WalletCreateController::saltMismatchChanged);
}

// Tests the flag itself, since the method can be invoked whatever state the button is in.
void WalletCreateController::nextAction()
{
    if (!m_nextEnabled)
        return;
    services().navigator->open(u"/passwordCreate"_s,
                               {{u"name"_s, nameText()}, {u"salt"_s, m_salt.value()}});
}

void WalletCreateController::onClose()
{
    m_salt.wipe();
}
