#pragma once

#include "ui/colors_key.h"

#include <QColor>
#include <QHash>
#include <QObject>

// The colour of a key for the theme in effect. Screens call configColor each
// time they build; nothing is cached, so a lookup after a theme change
// follows the new theme.
class ThemeColor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dark READ isDark NOTIFY themeChanged)

public:
    using Table = QHash<ColorsKey::Key, QRgb>;

    static ThemeColor *instance();

    // From the dark table when the installed theme is dark, else from the
    // light one; opaque black for a key neither table holds.
    QColor configColor(ColorsKey::Key key) const;
    // The same by the key's name ("primary" or "ColorsKey.primary"): QML
    // cannot reach enum values whose names begin in lower case.
    Q_INVOKABLE QColor configColor(const QString &keyName) const;
    static QColor colorOf(ColorsKey::Key key, bool dark);

    // How well `ink` reads on `ground`: the ratio of their relative
    // luminances (each + 0.05), 1 to 21, as the accessibility guidelines
    // measure it. A translucent ink counts as drawn over the ground. Text
    // wants at least 4.5, icons and control outlines 3.
    static double contrast(const QColor &ink, const QColor &ground);

    static const Table &lightInfo();
    static const Table &darkInfo();

    bool isDark() const;

signals:
    void themeChanged();

private:
    ThemeColor();
};
