// The DApp catalogue, its lists, the address entry, the explorer's
// statistics, the market and the message centre at the window's opening
// size, in the light theme in every language and in the dark theme in
// English, filled from the local chain's directory. Photographed and
// checked: no text or picture leaves the window, overlaps another or is cut.

#include "pages/page_fixture.h"
#include "store/db_util.h"
#include "pages/page_gallery.h"
#include "pages/ecology/wallet_ecology_controller.h"

using namespace Qt::StringLiterals;

namespace {

struct CatalogueShot
{
    QString name;
    QString route;
    QVariantMap arguments = {};
    int tab = -1;   // a tab of the main page instead of a route
    bool notice = false;   // the notice sheet of the first explore DApp over the tab
};

const QList<CatalogueShot> &catalogueShots()
{
    static const QList<CatalogueShot> shots{
        {.name = u"ecology_tab"_s, .route = u"/mainHome"_s, .tab = 2},
        {.name = u"notice_sheet"_s, .route = u"/mainHome"_s, .tab = 2, .notice = true},
        {.name = u"market_tab"_s, .route = u"/mainHome"_s, .tab = 1},
        {.name = u"module_list"_s, .route = u"/wallerEcologyHotMorePage"_s, .arguments = {{u"id"_s, 7}}},
        {.name = u"recent_list"_s, .route = u"/walletEcologyRecentPage"_s},
        {.name = u"net_search"_s, .route = u"/netSearch"_s},
        {.name = u"tov_scan"_s, .route = u"/walletEcologyTovScanPage"_s},
        {.name = u"message_centre"_s, .route = u"/messagePage"_s},
    };
    return shots;
}

}

class tst_CatalogueGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Gallery m_gallery{600};   // its window goes before the fixture's engine

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.useQmlPages();
        m_gallery.show(m_app.engine());
        m_app.addWallet({.name = u"Savings account"_s, .words = CoreFixture::kMnemonic});
        storeVisits();
    }

    void cleanupTestCase()
    {
        Themes::instance()->install(Themes::light());
        Translator::instance().applyLanguage(1);
    }

    void pages_data()
    {
        PageGallery::addColumns();
        for (int language = 0; language <= 5; ++language) {
            // Language 0 stands for the dark theme in English.
            const bool dark = language == 0;
            const int shown = dark ? 1 : language;
            const QString tag = (dark ? u"dark_"_s : u"light_"_s) + Translator::localeForLanguage(shown);
            for (const CatalogueShot &shot : catalogueShots()) {
                const QString name = shot.name + u'_' + tag;
                GalleryShot gallery{.name = name, .route = shot.route, .arguments = shot.arguments};
                if (shot.notice) {
                    gallery.arrange = [this] {
                        showTab(2);
                        openNoticeSheet();
                    };
                } else if (shot.tab >= 0) {
                    const int tab = shot.tab;
                    gallery.arrange = [this, tab] { showTab(tab); };
                } else {
                    gallery.over = u"/mainHome"_s;
                }
                QTest::newRow(qPrintable(name)) << gallery << dark << shown;
            }
        }
    }

    void pages() { PageGallery::shoot(m_gallery, m_app.navigator()); }

private:
    // Two recents and two visited addresses, so their lists are not empty.
    static void storeVisits()
    {
        DBUtil &db = DBUtil::instance();
        for (qint64 id : {11, 12}) {
            EcologyRecentEntity recent;
            recent.dappId = id;
            recent.categoryId = 7;
            recent.categoryName = u"Featured"_s;
            recent.name = id == 11 ? u"Swap"_s : u"Lend"_s;
            recent.descText = u"<p>Swap tokens</p>"_s;
            recent.dappUrl = u"https://dapp%1.example"_s.arg(id);
            QVERIFY(db.putEcologyDappRecentEntity(recent));
        }
        for (const QString &url : {u"https://swap.example"_s, u"https://lend.example/markets"_s}) {
            SearchHistoryEntity visit;
            visit.url = url;
            QVERIFY(db.putSearchHistory(visit));
        }
    }

    // The sheet a user reads before an explore DApp opens, on top.
    void openNoticeSheet()
    {
        auto *catalogue = m_app.controller<WalletEcologyController>();
        QVERIFY(catalogue);
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue->loading() && !catalogue->exploreList().isEmpty(), 10000);
        catalogue->openExploreEntry(0, 0);
        QTRY_VERIFY(Gallery::child(m_app.navigator().topPage(), u"noticeSheet"_s));
        Gallery::settle();
    }

    void showTab(int tab)
    {
        QObject *main = m_app.navigator().topPage()->property("controller").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(main, "selectIndex", Q_ARG(int, tab)));
        Gallery::settle();
    }
};

QTEST_MAIN(tst_CatalogueGallery)
#include "tst_catalogue_gallery.moc"
