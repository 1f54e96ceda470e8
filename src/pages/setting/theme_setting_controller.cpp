/*
 * Links the theme page to the shared Themes instance, which holds the current theme; the
 * controller keeps no copy and passes the change signal on.
 */
#include "pages/setting/theme_setting_controller.h"

#include "app/global_data_sp.h"
#include "screens/navigator.h"
#include "ui/themes.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcTheme, "corvid.theme")
}

ThemeSettingController::ThemeSettingController(QObject *parent)
    : PageController(parent)
{
    connect(Themes::instance(), &Themes::themeChanged, this, &ThemeSettingController::themeChanged);
}

bool ThemeSettingController::isDark() const
{
    return Themes::instance()->isDark();
}

void ThemeSettingController::switchTheme(int theme)
{
    // Any value but Dark counts as Light, so 7 stores 0.
    const int chosen = theme == Dark ? Dark : Light;
    // Storing comes first: installing before a failed write would show a theme that the next start
    // loses.
    if (!GlobalDataSp::putTheme(chosen)) {
        qCWarning(lcTheme) << "The theme was not stored; it stays as it is";
        return;
    }
    Themes::instance()->install(Themes::forSetting(chosen));
}

void ThemeSettingController::saveAction()
{
    if (Navigator *navigator = services().navigator)
        navigator->back();
}
