#pragma once

#include "screens/page_controller.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The wallet settings mock-up ("/walletSetting"): a fixed demonstration
// card and the more menu of the wallet list in management mode, without its
// export item. Nothing is loaded or stored.
class WalletSettingController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")

public:
    // The menu's items by their values (3, the export, is left out).
    enum MenuItem { CreateWallet = 0, GroupManagement = 1, WalletReport = 2, BatchCreate = 4 };
    Q_ENUM(MenuItem)

    explicit WalletSettingController(QObject *parent = nullptr);

    // The items' texts and values, in order.
    Q_INVOKABLE QStringList menuTexts() const;
    static QList<int> menuValues();
    Q_INVOKABLE int menuValue(int row) const { return menuValues().value(row, -1); }
    Q_INVOKABLE void menuAction(int value);
};
