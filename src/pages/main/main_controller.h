#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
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
    Q_PROPERTY(QObject *tabs READ tabs CONSTANT)
    Q_PROPERTY(QUrl selectedPage READ selectedPage NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool selectedPageBuilt READ selectedPageBuilt NOTIFY selectedIndexChanged)
    Q_PROPERTY(QString selectedLabelKey READ selectedLabelKey NOTIFY selectedIndexChanged)
    Q_PROPERTY(bool toSelectWalletPage READ toSelectWalletPage CONSTANT)

public:
    static constexpr int WalletTab = 0;

    // A tab of the bar as it is shown: its name's key and its icon, the
    // selected one's icon on the selected tab.
    struct TabRow
    {
        QString labelKey;
        QString iconPath;
        bool isSelected = false;

        static constexpr auto roles()
        {
            return std::make_tuple(field("labelKey", &TabRow::labelKey), field("iconPath", &TabRow::iconPath),
                                   field("isSelected", &TabRow::isSelected));
        }
    };

    // Makes the tabs' controllers in tab order (the shell, which knows
    // every area, hands it over).
    using TabControllersMaker = std::function<QList<QObject *>()>;

    explicit MainController(QObject *parent = nullptr);
    void setTabControllersMaker(TabControllersMaker maker) { m_tabControllersMaker = std::move(maker); }

    int selectedIndex() const { return m_selectedIndex; }
    // The bar's tabs (TabRow roles), in order.
    QObject *tabs() { return &m_tabs; }
    const RecordListModel<int> &tabRows() const { return m_tabs; }
    // The selected tab's page, empty while that screen is not built yet.
    QUrl selectedPage() const;
    bool selectedPageBuilt() const { return !selectedPage().isEmpty(); }
    QString selectedLabelKey() const;
    // Every tab's page in order, empty for a screen not built yet.
    static QList<QUrl> tabPages();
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
    RecordListModel<int> m_tabs;   // the tabs' positions, shown as TabRow
    TabControllersMaker m_tabControllersMaker;
    QList<QObject *> m_tabControllers;
};
