#pragma once

#include <QColor>
#include <QObject>

// One theme description: the colours and bar settings the root view applies
// to every page for one brightness.
struct ThemeData
{
    Q_GADGET
    Q_PROPERTY(bool dark MEMBER dark)
    Q_PROPERTY(QColor pageBackground MEMBER pageBackground)
    Q_PROPERTY(QColor headlineMediumText MEMBER headlineMediumText)
    Q_PROPERTY(QColor bodyMediumText MEMBER bodyMediumText)
    Q_PROPERTY(QColor titleBarBackground MEMBER titleBarBackground)
    Q_PROPERTY(QColor titleBarForeground MEMBER titleBarForeground)
    Q_PROPERTY(QColor titleBarIcon MEMBER titleBarIcon)
    Q_PROPERTY(qreal titleBarElevation MEMBER titleBarElevation)
    Q_PROPERTY(qreal titleBarScrolledUnderElevation MEMBER titleBarScrolledUnderElevation)
    Q_PROPERTY(bool titleBarCentreTitle MEMBER titleBarCentreTitle)
    Q_PROPERTY(SystemOverlayStyle titleBarOverlayStyle MEMBER titleBarOverlayStyle)
    Q_PROPERTY(QColor iconButtonHighlight MEMBER iconButtonHighlight)
    Q_PROPERTY(QColor bottomBarBackground MEMBER bottomBarBackground)
    Q_PROPERTY(QColor cursor MEMBER cursor)
    Q_PROPERTY(QColor tabBarDivider MEMBER tabBarDivider)

public:
    // Status-bar content brightness: dark icons on a light bar or the reverse.
    enum class SystemOverlayStyle { darkContent, lightContent };
    Q_ENUM(SystemOverlayStyle)

    bool dark = false;
    QColor pageBackground;
    QColor headlineMediumText;
    QColor bodyMediumText;
    QColor titleBarBackground;
    QColor titleBarForeground;
    QColor titleBarIcon;
    qreal titleBarElevation = 0;
    qreal titleBarScrolledUnderElevation = 0;
    bool titleBarCentreTitle = true;
    SystemOverlayStyle titleBarOverlayStyle = SystemOverlayStyle::darkContent;
    QColor iconButtonHighlight;
    QColor bottomBarBackground;
    QColor cursor;
    QColor tabBarDivider;
};

// The light and the dark theme, and the one the root view has installed.
// Colour lookups (ThemeColor) ask it at each call whether dark is in effect.
class Themes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY themeChanged)
    Q_PROPERTY(ThemeData current READ current NOTIFY themeChanged)
    Q_PROPERTY(ThemeData::SystemOverlayStyle systemOverlayStyle READ systemOverlayStyle NOTIFY themeChanged)

public:
    static Themes *instance();

    static const ThemeData &light();
    static const ThemeData &dark();
    // The theme of the stored "theme" setting: 0 light, any other value dark.
    static const ThemeData &forSetting(int storedTheme);

    void install(const ThemeData &theme);
    const ThemeData &current() const { return m_current; }
    bool isDark() const { return m_current.dark; }
    // Light status-bar content under a dark theme, dark content otherwise.
    ThemeData::SystemOverlayStyle systemOverlayStyle() const;

signals:
    void themeChanged();

private:
    Themes() = default;
    ThemeData m_current = light();
};
