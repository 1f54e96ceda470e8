#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// The theme page ("/theme"): light or dark. A switch stores the choice
// (read again at the next start) and restyles every open page at once.
class ThemeSettingController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(bool isDark READ isDark NOTIFY themeChanged)

public:
    enum Theme { Light = 0, Dark = 1 };
    Q_ENUM(Theme)

    explicit ThemeSettingController(QObject *parent = nullptr);

    bool isDark() const;

    // Nothing changes when the choice cannot be stored.
    Q_INVOKABLE void switchTheme(int theme);
    Q_INVOKABLE void saveAction();

signals:
    void themeChanged();
};
