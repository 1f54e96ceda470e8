#pragma once

#include "screens/page_controller.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The settings home, the main page's fourth tab ("/settingHome" too): the
// selected wallet's name and address, and rows leading to wallet
// management, the address book, the invitation page, the general settings,
// help and support and the about page. The header follows the notice
// queryWalletName (a wallet picked, renamed or made; a language switch).
class MineController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(QString currentWalletName READ currentWalletName NOTIFY walletInfoChanged)
    Q_PROPERTY(QString currentWalletAddress READ currentWalletAddress NOTIFY walletInfoChanged)
    Q_PROPERTY(bool addressShown READ addressShown NOTIFY walletInfoChanged)

public:
    explicit MineController(QObject *parent = nullptr);

    // The name; a watch-only wallet's with " [Watch]" in the language in effect.
    QString currentWalletName() const { return m_currentWalletName; }
    // "" while an imported wallet's address is unproven.
    QString currentWalletAddress() const { return m_currentWalletAddress; }
    bool addressShown() const { return m_addressShown; }

    // Reads the selected wallet again; nothing changes when there is none
    // or the store cannot be read.
    Q_INVOKABLE void queryWalletInfo();

    Q_INVOKABLE void copyName() const;
    Q_INVOKABLE void copyAddress() const;
    // The unlock that proves an imported wallet's address (AddressUnlock).
    Q_INVOKABLE void unlockAddress();

    Q_INVOKABLE void openMessages();
    // The wallet list in management mode, from its first group.
    Q_INVOKABLE void manageWallets();
    Q_INVOKABLE void openAddressBook();
    Q_INVOKABLE void inviteFriends();
    Q_INVOKABLE void openGeneralSetting();
    Q_INVOKABLE void openSupport();
    Q_INVOKABLE void openAbout();

signals:
    void walletInfoChanged();

protected:
    void onInit() override;

private:
    void open(const QString &route, const QVariantMap &arguments = {});

    qint64 m_currentWalletId = 0;
    bool m_addressShown = true;
    QString m_currentWalletName;
    QString m_currentWalletAddress;
};
