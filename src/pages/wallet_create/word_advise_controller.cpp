/*
 * Serves a three-page pager: the pager's position sets the button's label and decides whether a
 * tap slides on or opens the word page. The backup received at opening is only passed on, and
 * dropped on close.
 */
#include "pages/wallet_create/word_advise_controller.h"

#include "flows/wallet_setup_origin.h"
#include "screens/navigator.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

void WordAdviseController::onInit()
{
    m_isFromBackup = arguments().value(u"isFromBackup"_s).toBool();
    m_backup = WalletBackups::from(arguments().value(u"mnemonic"_s));
}

void WordAdviseController::onClose()
{
    m_backup.reset();
}

void WordAdviseController::pageControllerHandle(qreal position)
{
    // The label changes as soon as the slide passes page 1: still "next" at 1.0, "backup_now" at
    // 1.1.
    const QString label = position > 1 ? u"backup_now"_s : u"next"_s;
    if (label == m_buttonLabel)
        return;
    m_buttonLabel = label;
    emit buttonLabelChanged();
}

int WordAdviseController::nextAction(qreal position)
{
    if (std::abs(position - (pageCount() - 1)) < 0.001) {
        services().navigator->open(u"/wordSave"_s, WalletSetupOrigin::fromArgs(arguments()).toArgs(
                                                           {{u"isFromBackup"_s, m_isFromBackup},
                                                            {u"mnemonic"_s, WalletBackups::toArgument(m_backup)}}));
        return -1;
    }
    // From 0 or 0.6 this answers 1, from 1.4 it answers 2; the cap keeps the answer on the last
    // page.
    return std::min(int(std::floor(position)) + 1, pageCount() - 1);
}
