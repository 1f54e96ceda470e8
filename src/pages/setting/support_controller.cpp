/*
 * Serves the help page: each action passes to a shared helper, with the mailbox taken from
 * OperatorLinks so that copying and writing use the same address.
 */
#include "pages/setting/support_controller.h"

#include "app/notifier.h"
#include "pages/setting/operator_links.h"
#include "screens/navigator.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

SupportController::SupportController(QObject *parent)
    : PageController(parent)
{
}

QString SupportController::supportEmail()
{
    return QString::fromUtf8(OperatorLinks::supportEmail);
}

void SupportController::copyEmail() const
{
    CommonUtils::copy(supportEmail());
}

void SupportController::sendEmail() const
{
    CommonUtils::launchEmail(supportEmail());
}

void SupportController::submitTicket() const
{
    // Only a toast; no ticket is made or sent.
    services().notifier->toastKey(u"not_yet_open"_s);
}

void SupportController::openTerms()
{
    if (Navigator *navigator = services().navigator)
        navigator->open(u"/terms"_s);
}
