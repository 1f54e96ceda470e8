#pragma once

#include "screens/page_controller.h"

#include <QtQml/qqmlregistration.h>

// The general settings ("/generalSetting"): rows leading to the language,
// currency, network, theme and notification pages.
class GeneralSettingController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")

public:
    explicit GeneralSettingController(QObject *parent = nullptr);

    Q_INVOKABLE void openLanguage();
    Q_INVOKABLE void openCurrency();
    Q_INVOKABLE void openNetwork();
    Q_INVOKABLE void openTheme();
    Q_INVOKABLE void openNotificationCenter();

private:
    void open(const QString &route);
};
