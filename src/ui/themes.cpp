/*
 * Builds the light and the dark theme from one function and keeps a copy of the installed one. The
 * root view's choice goes in through install(); brightness and bar style are then read from that
 * copy. Listeners are signalled when the brightness flips.
 */
#include "ui/themes.h"

namespace {

ThemeData makeTheme(bool dark)
{
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor transparent(Qt::transparent);
    const QColor pageColour = dark ? QColor(0x11, 0x11, 0x11) : white;

    ThemeData theme;
    // This flag, not the colours, is what isDark() answers and install() compares.
    theme.dark = dark;
    theme.pageBackground = pageColour;
    theme.headlineMediumText = white;
    theme.bodyMediumText = white;
    theme.titleBarBackground = dark ? pageColour : transparent;
    theme.titleBarForeground = dark ? pageColour : QColor(0x0C, 0x71, 0xF8);
    theme.titleBarIcon = white;
    theme.titleBarElevation = 0;
    theme.titleBarScrolledUnderElevation = 0;
    theme.titleBarCentreTitle = true;
    theme.titleBarOverlayStyle = dark ? ThemeData::SystemOverlayStyle::lightContent
                                      : ThemeData::SystemOverlayStyle::darkContent;
    theme.iconButtonHighlight = transparent;
    theme.bottomBarBackground = pageColour;
    theme.cursor = dark ? QColor(0x00, 0xFD, 0x82) : QColor(0x0C, 0x71, 0xF8);
    theme.tabBarDivider = transparent;
    return theme;
}

}

Themes *Themes::instance()
{
    static Themes themes;
    return &themes;
}

const ThemeData &Themes::light()
{
    // Made once and never changed, so the reference stays valid; m_current also starts as a copy
    // of it.
    static const ThemeData theme = makeTheme(false);
    return theme;
}

const ThemeData &Themes::dark()
{
    static const ThemeData theme = makeTheme(true);
    return theme;
}

const ThemeData &Themes::forSetting(int storedTheme)
{
    return storedTheme == 0 ? light() : dark();
}

void Themes::install(const ThemeData &theme)
{
    // Compared before the assignment, which overwrites the old brightness.
    const bool changed = theme.dark != m_current.dark;
    // Stored before the signal, so a listener that looks up a colour at once gets the new theme's.
    m_current = theme;
    if (changed)
        emit themeChanged();
}

ThemeData::SystemOverlayStyle Themes::systemOverlayStyle() const
{
    return isDark() ? ThemeData::SystemOverlayStyle::lightContent
                    : ThemeData::SystemOverlayStyle::darkContent;
}
