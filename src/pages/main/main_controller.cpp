#include "pages/main/main_controller.h"

#include "app/global_data_sp.h"
#include "app/notice_util.h"
#include "flows/upgrade_manger.h"
#include "screens/controller_registry.h"
#include "screens/navigator.h"
#include "state/session.h"

#include <QFile>
#include "app/clock.h"
#include "core/async.h"

using namespace Qt::StringLiterals;

namespace {

struct Tab
{
    const char *labelKey;
    const char *icon;
    const char *selectedIcon;
    const char *page;
    const char *controller;
};

constexpr Tab kTabs[] = {
        {"wallet", "images/wallet_bottom.svg", "images/wallet_bottom_selected.png", "WalletHome/WalletHomePage",
         "WalletHomeController"},
        {"market", "images/market_bottom.svg", "images/market_bottom_selected.svg", "Market/MarketPage",
         "MarkerListController"},
        {"ecology", "images/ecology_bottom.png", "images/ecology_bottom_selected.png", "Ecology/WalletEcologyPage",
         "WalletEcologyController"},
        {"my_profile", "images/mine_bottom.svg", "images/mine_bottom_selected.svg", "Setting/SettingHomePage",
         "MineController"},
};

constexpr int kWalletSwitcherDelayMs = 100;

}

MainController::MainController(QObject *parent)
    : PageController(parent)
    , m_tabs([this](int index) {
        const Tab &tab = kTabs[index];
        const bool selected = index == m_selectedIndex;
        return TabRow{QString::fromLatin1(tab.labelKey), QString::fromLatin1(selected ? tab.selectedIcon : tab.icon),
                      selected};
    })
{
    m_tabs.setRecords({0, 1, 2, 3});
    static_assert(std::size(kTabs) == 4);
}

QUrl MainController::tabPageUrl(const QString &page)
{
    const QString path = u":/qt/qml/Corvid/"_s + page + u".qml"_s;
    return QFile::exists(path) ? QUrl(u"qrc"_s + path) : QUrl();
}

QList<QUrl> MainController::tabPages()
{
    QList<QUrl> pages;
    for (const Tab &tab : kTabs)
        pages << tabPageUrl(QString::fromLatin1(tab.page));
    return pages;
}

QUrl MainController::selectedPage() const
{
    return tabPageUrl(QString::fromLatin1(kTabs[m_selectedIndex].page));
}

QString MainController::selectedLabelKey() const
{
    return QString::fromLatin1(kTabs[m_selectedIndex].labelKey);
}

QObject *MainController::tabController(int index) const
{
    return m_tabControllers.value(index);
}

void MainController::onInit()
{
    UpgradeManger::start(services(), this);
    NoticeUtil::addListener(EnumNoticeEventType::walletPageShow, this, [this](const QVariant &) {
        if (m_selectedIndex != WalletTab)
            selectIndex(WalletTab);
    });
    m_toSelectWalletPage = arguments().value(u"toSelectWalletPage"_s).toBool();
    // The tab screens' controllers live as long as the main page; looked up
    // here because the registry comes with the services, at init.
    if (ControllerRegistry *registry = services().registry) {
        for (const Tab &tab : kTabs)
            m_tabControllers.append(registry->find(QString::fromLatin1(tab.controller)));
    }
    if (m_toSelectWalletPage)
        Async::on(this, services().clock->delay(kWalletSwitcherDelayMs, this)).then([this] { openWalletSwitcher(); });
}

void MainController::openWalletSwitcher()
{
    if (services().session->reopenWalletSelectSheet()) {
        // The wallet tab's page shows the sheet its controller asks for.
        if (QObject *walletTab = tabController(WalletTab))
            QMetaObject::invokeMethod(walletTab, "openWalletSelect");
    } else {
        QObject *switcher = services().registry->find(u"WalletSelectController"_s);
        if (switcher) {
            switcher->setProperty("isFromMine", true);
            if (switcher->metaObject()->indexOfMethod("initGroupWalletInfo()") >= 0)
                QMetaObject::invokeMethod(switcher, "initGroupWalletInfo");
        }
        services().navigator->open(u"/walletSelect"_s, {{u"isFromMine"_s, true}});
    }
    services().session->setReopenWalletSelectSheet(false);
}

void MainController::selectIndex(int index)
{
    if (index < 0 || index >= int(std::size(kTabs)))
        return;
    if (index != m_selectedIndex) {
        m_selectedIndex = index;
        m_tabs.relook();
        emit selectedIndexChanged();
    }
    if (index == WalletTab)
        NoticeUtil::send(EnumNoticeEventType::walletPageShow);
}

void MainController::firstFrameShown()
{
    if (!isClosed() && !GlobalDataSp::getIsNetSelected())
        selectNetAction();
}

void MainController::selectNetAction()
{
    emit netSelectRequested();
}
