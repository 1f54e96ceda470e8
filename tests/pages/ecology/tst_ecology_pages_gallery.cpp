// The DApp catalogue at the window's opening size, in every language:
// its three tabs on the main page, the route of its own and the notice
// sheet, photographed and checked (no text or picture leaves the window,
// overlaps another or is cut).

#include "pages/ecology/wallet_ecology_controller.h"
#include "pages/page_fixture.h"
#include "support/gallery.h"

using namespace Qt::StringLiterals;

namespace {

// One page to photograph; topTab and noticeSheet are steps that arrange() carries out once the
// route is open.
struct EcologyShot
{
    QString name;
    QString route;
    int topTab = 0;
    bool noticeSheet = false;
};

const QList<EcologyShot> &ecologyShots()
{
    static const QList<EcologyShot> shots{
        {.name = u"ecology_hot"_s, .route = u"/mainHome"_s},
        {.name = u"ecology_explore"_s, .route = u"/mainHome"_s, .topTab = 1},
        {.name = u"ecology_mine"_s, .route = u"/mainHome"_s, .topTab = 2},
        {.name = u"ecology_route"_s, .route = u"/walletEcologyPage"_s},
        {.name = u"ecology_notice"_s, .route = u"/walletEcologyPage"_s, .topTab = 1, .noticeSheet = true},
    };
    return shots;
}

}

// Crosses the five shots with languages 1 to 5 into 25 rows, each holding a closure that brings
// the opened page to the wanted tab. The pages share one fixture, gallery and store, so the
// favourite and the recent written at the start show in each row. pages() sets the language before
// it hands the navigator and the shot to the gallery.
class tst_EcologyPagesGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Gallery m_gallery;   // its window goes before the fixture's engine

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.useQmlPages();
        m_gallery.show(m_app.engine());
        m_app.addWallet({.name = u"Savings account"_s, .words = CoreFixture::kMnemonic});
        // A favourite and a recent, so the "my" tab shows both lists.
        EcologyMyFavEntity favourite;
        favourite.dappId = 11;
        favourite.name = u"Swap"_s;
        favourite.descText = u"<p>Swap tokens</p>"_s;
        favourite.dappUrl = u"https://swap.example"_s;
        favourite.isCommend = 1;
        QVERIFY(DBUtil::instance().putEcologyDappFavEntity(favourite));
        // The id list is kept apart from the favourite's row: ",11" names the dappId stored above,
        // so the two must change together.
        GlobalDataSp::putDappFavIdListStr(u",11"_s);
        EcologyRecentEntity recent;
        recent.dappId = 12;
        recent.name = u"Super nodes of the chain"_s;
        recent.dappUrl = u"https://nodes.example"_s;
        QVERIFY(DBUtil::instance().putEcologyDappRecentEntity(recent));
    }

    // The translator is shared by the whole process, and the last row leaves language 5 applied.
    void cleanupTestCase() { Translator::instance().applyLanguage(1); }

    void pages_data()
    {
        QTest::addColumn<GalleryShot>("shot");
        QTest::addColumn<int>("language");
        for (int language = 1; language <= 5; ++language) {
            for (const EcologyShot &shot : ecologyShots()) {
                const QString name = shot.name + u'_' + Translator::localeForLanguage(language);
                GalleryShot gallery{.name = name, .route = shot.route};
                // The shot is captured by value, so the closure stays valid after this function
                // has returned.
                gallery.arrange = [this, shot] { arrange(shot); };
                QTest::newRow(qPrintable(name)) << gallery << language;
            }
        }
    }

    void pages()
    {
        QFETCH(GalleryShot, shot);
        QFETCH(int, language);
        Translator::instance().applyLanguage(language);
        m_gallery.shoot(m_app.navigator(), shot);
    }

private:
    void arrange(const EcologyShot &shot)
    {
        // Not checked yet: on the main page the lookup is made again once the tab is selected, and
        // only that result must exist.
        auto *catalogue = m_app.controller<WalletEcologyController>();
        if (shot.route == u"/mainHome") {
            QObject *main = m_app.navigator().topPage()->property("controller").value<QObject *>();
            QVERIFY(QMetaObject::invokeMethod(main, "selectIndex", Q_ARG(int, 2)));
            catalogue = m_app.controller<WalletEcologyController>();
        }
        QVERIFY(catalogue);
        catalogue->updateSolidTopIndex(shot.topTab);
        // Both flags are needed, as "not loading" alone could also hold before a load has begun.
        QTRY_VERIFY_WITH_TIMEOUT(!catalogue->loading() && catalogue->loaded(), 10000);
        // Opened by position, so it must come after the wait for the loaded lists.
        if (shot.noticeSheet)
            catalogue->openExploreEntry(0, 0);
        Gallery::settle();
    }
};

QTEST_MAIN(tst_EcologyPagesGallery)
#include "tst_ecology_pages_gallery.moc"
