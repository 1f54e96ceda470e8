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

    static const Table &lightInfo();
    static const Table &darkInfo();

    bool isDark() const;

signals:
    void themeChanged();

private:
    ThemeColor();
};
