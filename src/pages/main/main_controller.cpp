/*
 * Runs the main page's tab bar: a fixed table gives each tab its label, icons and page, and the
 * selected index decides which of them are shown. The row model holds only tab positions and
 * builds each row from the table, so a change of selection needs a relook, not new records. On
 * start it begins the upgrade check, listens for walletPageShow, makes the tab controllers and may
 * open the wallet switcher after a short delay.
 */
#include "pages/main/main_controller.h"

#include "app/global_data_sp.h"
#include "app/notice_util.h"
#include "flows/upgrade_manger.h"
#include "flows/wallet_switcher.h"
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
};

constexpr Tab kTabs[] = {
        {"wallet", "images/wallet_bottom.svg", "images/wallet_bottom_selected.png", "WalletHome/WalletHomePage"},
        {"market", "images/market_bottom.svg", "images/market_bottom_selected.svg", "Market/MarketPage"},
        {"ecology", "images/ecology_bottom.png", "images/ecology_bottom_selected.png", "Ecology/WalletEcologyPage"},
        {"my_profile", "images/mine_bottom.svg", "images/mine_bottom_selected.svg", "Setting/SettingHomePage"},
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
    // setRecords above lists the positions by hand, so a fifth tab must be added there too.
    static_assert(std::size(kTabs) == 4);
}

QUrl MainController::tabPageUrl(const QString &page)
{
    const QString path = u":/qt/qml/Corvid/"_s + page + u".qml"_s;
    // The file check takes the ":/" form and the result has the "qrc:/" form: "Market/MarketPage"
    // gives "qrc:/qt/qml/Corvid/Market/MarketPage.qml".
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
    // Null for an index out of range, or while no controllers have been made.
    return m_tabControllers.value(index);
}

void MainController::onInit()
{
    UpgradeManger::start(services(), this);
    NoticeUtil::addListener(EnumNoticeEventType::walletPageShow, this, [this](const QVariant &) {
        // selectIndex sends walletPageShow itself; by then the index is already WalletTab, so this
        // check ends the loop.
        if (m_selectedIndex != WalletTab)
            selectIndex(WalletTab);
    });
    m_toSelectWalletPage = arguments().value(u"toSelectWalletPage"_s).toBool();
    // The tab screens' controllers live as long as the main page: made
    // now, while it is the route on top.
    if (m_tabControllersMaker)
        m_tabControllers = m_tabControllersMaker();
    if (m_toSelectWalletPage)
        Async::on(this, services().clock->delay(kWalletSwitcherDelayMs, this)).then([this] { openWalletSwitcher(); });
}

void MainController::openWalletSwitcher()
{
    WalletSwitcher *switcher = services().walletSwitcher;
    if (switcher && services().session->reopenWalletSelectSheet())
        switcher->showSheet();
    else if (switcher && services().navigator)
        switcher->openList(*services().navigator);
    // Cleared on every path above, so a request for the sheet counts for one opening only.
    services().session->setReopenWalletSelectSheet(false);
}

void MainController::selectIndex(int index)
{
    if (index < 0 || index >= int(std::size(kTabs)))
        return;
    if (index != m_selectedIndex) {
        // Set before relook, because the row builder reads m_selectedIndex to choose the icon.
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
