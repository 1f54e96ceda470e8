/*
 * Turns each settings row's tap into a fixed route and passes it through one private helper to the
 * navigator.
 */
#include "pages/setting/general_setting_controller.h"

#include "screens/navigator.h"

using namespace Qt::StringLiterals;

GeneralSettingController::GeneralSettingController(QObject *parent)
    : PageController(parent)
{
}

void GeneralSettingController::open(const QString &route)
{
    // Without a navigator in the services the tap does nothing, so the callers need no check of
    // their own.
    if (Navigator *navigator = services().navigator)
        navigator->open(route);
}

void GeneralSettingController::openLanguage() { open(u"/language"_s); }
void GeneralSettingController::openCurrency() { open(u"/currency"_s); }
void GeneralSettingController::openNetwork() { open(u"/network"_s); }
void GeneralSettingController::openTheme() { open(u"/theme"_s); }
void GeneralSettingController::openNotificationCenter() { open(u"/notificationCenter"_s); }
