#pragma once

#include "ui/navigation/page_controller.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The main page ("/mainHome"): four tabs (wallet, market, ecology, settings)
// and the selected one. It runs the upgrade check, brings the wallet tab to
// the front on walletPageShow, opens the wallet switcher when its opener asks
// for it, and asks for a network once per installation.
class MainController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(QVariantList tabs READ tabs CONSTANT)
    Q_PROPERTY(bool toSelectWalletPage READ toSelectWalletPage CONSTANT)

public:
    static constexpr int WalletTab = 0;

    explicit MainController(QObject *parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    // One map per tab, in order: labelKey, icon, selectedIcon, page (its QML
    // page, empty while that screen is not built yet), controllerType.
    QVariantList tabs() const;
    bool toSelectWalletPage() const { return m_toSelectWalletPage; }

    // The controller of a tab, made with the main page and alive as long as it.
    Q_INVOKABLE QObject *tabController(int index) const;
    // Shows the tab; choosing the wallet tab (again) sends walletPageShow.
    Q_INVOKABLE void selectIndex(int index);
    // The page's first frame is on screen.
    Q_INVOKABLE void firstFrameShown();
    // Asks the page for the network picker; it is not waited for.
    Q_INVOKABLE void selectNetAction();

    // The page of a tab screen, when its QML file exists.
    static QUrl tabPageUrl(const QString &page);

signals:
    void selectedIndexChanged();
    // The page shows the network picker, closable only by its button.
    void netSelectRequested();

protected:
    void onInit() override;

private:
    void openWalletSwitcher();

    bool m_toSelectWalletPage = false;
    int m_selectedIndex = WalletTab;
    QList<QObject *> m_tabControllers;
};
