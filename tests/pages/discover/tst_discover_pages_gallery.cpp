// The discover hub and the token deployment form at the window's opening
// size, in every language (and the dark theme in English), photographed
// and checked: no text or picture leaves the window, overlaps another or
// is cut.

#include "pages/page_fixture.h"
#include "pages/page_gallery.h"

using namespace Qt::StringLiterals;

namespace {

struct DiscoverShot
{
    QString name;
    QString route;
    std::function<void(QObject *controller)> fill = {};
};

const QList<DiscoverShot> &discoverShots()
{
    static const QList<DiscoverShot> shots{
        {.name = u"discover"_s, .route = u"/discover"_s},
        {.name = u"token_deploy"_s, .route = u"/tokenDeploy"_s},
        {.name = u"token_deploy_filled"_s, .route = u"/tokenDeploy"_s, .fill = [](QObject *form) {
             form->setProperty("tokenName", u"Corvid"_s);
             form->setProperty("tokenSymbol", u"CVD"_s);
             form->setProperty("tokenInfo", u"A token of the wallet makers"_s);
             QMetaObject::invokeMethod(form, "editSupply", Q_ARG(QString, u"1000000000"_s));
         }},
    };
    return shots;
}

}

class tst_DiscoverPagesGallery : public QObject
{
    Q_OBJECT

    PageFixture m_app;
    Gallery m_gallery;   // its window goes before the fixture's engine

private slots:
    void initTestCase()
    {
        QVERIFY(m_app.startWithoutChain());
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.useQmlPages();
        m_gallery.show(m_app.engine());
        m_app.addWallet({.name = u"Savings account"_s, .words = CoreFixture::kMnemonic});
    }

    void cleanupTestCase()
    {
        Themes::instance()->install(Themes::light());
        Translator::instance().applyLanguage(1);
    }

    void pages_data()
    {
        PageGallery::addColumns();
        for (int language = 1; language <= 6; ++language) {
            const bool dark = language == 6;   // the dark theme in English
            const int shown = dark ? 1 : language;
            const QString tag = (dark ? u"dark_"_s : u"light_"_s) + Translator::localeForLanguage(shown);
            for (const DiscoverShot &shot : discoverShots()) {
                const QString name = shot.name + u'_' + tag;
                GalleryShot gallery{.name = name, .route = shot.route, .over = u"/mainHome"_s};
                if (shot.fill)
                    gallery.arrange = [this, fill = shot.fill] {
                        fill(m_app.navigator().topPage()->property("controller").value<QObject *>());
                        Gallery::settle();
                    };
                QTest::newRow(qPrintable(name)) << gallery << dark << shown;
            }
        }
    }

    void pages() { PageGallery::shoot(m_gallery, m_app.navigator()); }
};

QTEST_MAIN(tst_DiscoverPagesGallery)
#include "tst_discover_pages_gallery.moc"
