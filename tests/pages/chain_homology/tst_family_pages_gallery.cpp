// The consensus-family pages at the window's sizes, in the light theme in
// every language and the dark theme in English, over a wallet that is a
// member ready to leave, next to another member: photographed and checked,
// no text or picture leaves the window, overlaps another or is cut.

#include "family_fixture.h"
#include "pages/page_gallery.h"


using namespace Qt::StringLiterals;

// Photographs the consensus-family pages one table row at a time. A single fixture and gallery
// window serve the whole run: the wallet and its membership are set up once, before any shot, so
// the rows differ only in page, theme, language and preparation. The data function pairs each shot
// with a small arrange function, and the shooting is left to PageGallery. Those functions work on
// whichever page the navigator has on top, so they need the route to be open already, and they
// wait for the page's controller to report its data loaded.
class tst_FamilyPagesGallery : public QObject
{
    Q_OBJECT

    FamilyFixture m_app;
    Gallery m_gallery;   // its window goes before the fixture's engine

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.f.useQmlPages();
        m_gallery.show(m_app.f.engine());
        m_app.newWallet();
        Json members = m_app.membership(400, u"0x5e11a7c09d3b44e1f0c2a9b8d7e6f5a4b3c2d1e0f9a8b7c6d5e4f3a2b1c0d9e8"_s);
        // A second address, so that the list of all members holds an entry that is not the
        // wallet's own.
        members.push_back({{"walletAddress", "NBobBobBobBobBobBobBobBobBobBob123"},
                           {"joinTx", "0x6f22"},
                           {"qualifiedDays", 12},
                           {"consensusAmount", 1200 * FamilyFixture::kCoin}});
        QVERIFY(m_app.arrange(2000 * FamilyFixture::kCoin, members));
    }

    void cleanupTestCase()
    {
        // Theme and language belong to process-wide singletons that the rows change, so both are
        // put back to the light theme and language 1.
        Themes::instance()->install(Themes::light());
        Translator::instance().applyLanguage(1);
    }

    void pages_data()
    {
        PageGallery::addColumns();
        // Adds the five shots of one theme and language. The tag keeps row and picture names
        // apart, as in "family_list_dark_" followed by the locale.
        const auto rows = [&](bool dark, int language) {
            const QString tag = (dark ? u"dark_"_s : u"light_"_s) + Translator::localeForLanguage(language);
            const auto row = [&](const QString &shotName, const QString &route, std::function<void()> arrange = {}) {
                const QString name = shotName + u'_' + tag;
                // The join page is the bottom of the stack; the list and total pages are opened
                // over it.
                const QString over = route == u"/chainHomology"_s ? QString() : u"/chainHomology"_s;
                QTest::newRow(qPrintable(name))
                    << GalleryShot{.name = name, .route = route, .over = over, .arrange = arrange} << dark << language;
            };
            row(u"family_join"_s, u"/chainHomology"_s, [this] { waitFor("isGasLoaded"); });
            // The sheet exists only after a tap on the join button, so the gas is awaited first
            // and the sheet is then polled for.
            row(u"family_join_sheet"_s, u"/chainHomology"_s, [this] {
                waitFor("isGasLoaded");
                m_gallery.tap(Gallery::child(m_app.f.navigator().topPage(), u"confirmJoinButton"_s));
                QTRY_VERIFY(Gallery::child(m_app.f.navigator().topPage(), u"lockConfirmSheet"_s));
                Gallery::settle();
            });
            row(u"family_list"_s, u"/chainHomologyHistory"_s, [this] { waitForLists(); });
            row(u"family_list_all"_s, u"/chainHomologyHistory"_s, [this] { waitForLists(); showAllTab(); });
            row(u"family_total"_s, u"/chainHomologyTotal"_s, [this] { waitFor("isLoaded"); });
        };
        // Five light languages and one dark, at five shots each, make 30 rows.
        for (int language = 1; language <= 5; ++language)
            rows(false, language);
        rows(true, 1);
    }

    void pages() { PageGallery::shoot(m_gallery, m_app.f.navigator()); }

private:
    QObject *topController()
    {
        return m_app.f.navigator().topPage()->property("controller").value<QObject *>();
    }

    void waitFor(const char *flag)
    {
        // The flag is looked up by name. A name the controller doesn't have reads as false, so a
        // misspelling shows up as a timeout after 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(topController()->property(flag).toBool(), 10000);
        Gallery::settle();
    }

    void waitForLists()
    {
        QObject *history = topController();
        QTRY_VERIFY_WITH_TIMEOUT(history->property("myConsensus").value<QObject *>()->property("loaded").toBool(), 10000);
        Gallery::settle();
    }

    void showAllTab()
    {
        QObject *tabBar = m_app.f.navigator().topPage()->findChild<QObject *>(u"tabBar"_s);
        QVERIFY(tabBar);
        // Index 1 is set on the tab bar's controller directly, without a tap; the second list has
        // its own loaded flag to wait for.
        tabBar->property("controller").value<QObject *>()->setProperty("index", 1);
        QTRY_VERIFY(topController()->property("allConsensus").value<QObject *>()->property("loaded").toBool());
        Gallery::settle();
    }
};

QTEST_MAIN(tst_FamilyPagesGallery)
#include "tst_family_pages_gallery.moc"
