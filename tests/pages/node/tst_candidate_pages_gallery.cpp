// The candidacy and node-list pages at the window's sizes, in the light
// theme in every language and in the dark one: over a wallet that applied
// and node servers of every kind, photographed and checked, no text or
// picture leaves the window, overlaps another or is cut.

#include "candidate_fixture.h"
#include "pages/page_gallery.h"

#include "pages/node/node_list_controller.h"
#include "pages/node/wallet_ecology_vote_applicant_controller.h"

using namespace Qt::StringLiterals;

// Photographs four page shots against one state that initTestCase builds once: a wallet whose
// application the chain has settled and a set of served node servers. pages_data then lists one
// row per shot, theme and language, and pages() hands each to the gallery. A row's arrange step
// holds the photograph back until the page on top has its data, so the rows only read the shared
// state and none depends on another.
class tst_CandidatePagesGallery : public QObject
{
    Q_OBJECT

    CandidateFixture m_app;
    // Members are destroyed in reverse order of declaration, so this has to stay declared after
    // m_app.
    Gallery m_gallery;   // its window goes before the fixture's engine

    void apply()
    {
        auto *form = m_app.f.openRoute<WalletEcologyVoteApplicantController>(u"/candidateApply"_s);
        QVERIFY(form);
        // The form refuses to submit while the fee is unknown, before the password is asked for,
        // so both answers must be in first.
        QTRY_VERIFY_WITH_TIMEOUT(form->isGasLoaded() && form->isBalanceLoaded(), 10000);
        m_app.f.passwordEntries = {CoreFixture::kPassword};
        form->submitAction();
        QTRY_COMPARE_WITH_TIMEOUT(m_app.current(), u"/successSend"_s, 20000);
        // Until the chain settles the application the wallet is no candidate, and "/myApplication"
        // would have no rows to show.
        m_app.settle();
    }

    void serveServers()
    {
        Json servers = Json::array();
        const QStringList roles{u"POWF_DATAFLOW"_s, u"POWF_DNS"_s, u"DPOS_FULLNODE"_s, u"DPOS_SUPERNODE"_s};
        // Tab 0 gets 3 servers and each later tab one more, up to 6 in tab 3: 18 in all.
        for (int tab = 0; tab < 4; ++tab)
            for (int i = 0; i < 3 + tab; ++i) {
                Json maintained = Json::array();
                // One to three instances per server, in turn: i = 0 gives one, i = 2 three, i = 3
                // one again. k never passes 2, the last symbol in the list.
                for (int k = 0; k <= i % 3; ++k)
                    maintained.push_back({{"instance", k + 1},
                                          {"instanceSymbol", std::vector<std::string>{"TOVC", "MUVO", "DRAV"}.at(std::size_t(k))},
                                          {"nodeRole", roles.at(tab).toStdString()}});
                // Tab 3, server 5 becomes "035". Serials stay distinct as long as a tab has at
                // most ten servers.
                const QString serial = u"%1"_s.arg(tab * 10 + i, 3, 10, QLatin1Char('0'));
                // The 31-character prefix and the 3-digit serial make exactly 34, so left(34) cuts
                // nothing; a longer prefix would lose the digits that tell servers apart. The
                // second server of each tab has an empty miner address.
                servers.push_back({{"tab", tab},
                                   {"walletAddress", (u"NQw7zRk2VhXp9LmT4cYb8sJd3FgNe5A"_s + serial).left(34).toStdString()},
                                   {"minerAddress", i == 1 ? "" : (u"MPx3kYt9RbLw2QzVn7HcJ4sDf8GmUe6"_s + serial).left(34).toStdString()},
                                   {"maintainVoList", maintained}});
            }
        m_app.f.chain.admin(u"/admin/fixture"_s, {{"nodeServers", servers}});
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.f.start(&error), qPrintable(error));
        QVERIFY(m_app.f.loadChainFixture(u"governance/governance.json"_s));
        QVERIFY(PageFixture::storeInstances());
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.f.useQmlPages();
        m_gallery.show(m_app.f.engine());
        m_app.newWallet(CandidateFixture::kPledge + 1234 * CandidateFixture::kCoin);
        serveServers();
        apply();
    }

    void cleanupTestCase()
    {
        Themes::instance()->install(Themes::light());
        Translator::instance().applyLanguage(1);
    }

    void pages_data()
    {
        PageGallery::addColumns();
        // The arrange steps run after this function has returned, so they capture only `this`,
        // never the locals here.
        const auto rows = [this](bool dark, int language) {
            const QString tag = (dark ? u"dark_"_s : u"light_"_s) + Translator::localeForLanguage(language);
            const auto row = [&](const QString &shotName, const QString &route, const QString &over,
                                 std::function<void()> arrange) {
                const QString name = shotName + u'_' + tag;
                QTest::newRow(qPrintable(name))
                    << GalleryShot{.name = name, .route = route, .over = over, .arrange = arrange} << dark << language;
            };
            row(u"candidate_apply"_s, u"/candidateApply"_s, {}, [this] { waitFor("isBalanceLoaded"); });
            row(u"my_application"_s, u"/myApplication"_s, u"/candidateApply"_s, [this] { waitFor("loaded"); });
            row(u"node_list"_s, u"/nodeList"_s, {}, [this] { waitForServers(0); });
            row(u"node_list_supernodes"_s, u"/nodeList"_s, {}, [this] { waitForServers(3); });
        };
        for (int language = 1; language <= 5; ++language)
            rows(false, language);
        // Five languages in light and one in dark, four shots each: 24 rows.
        rows(true, 1);
    }

    void pages() { PageGallery::shoot(m_gallery, m_app.f.navigator()); }

private:
    QObject *topController()
    {
        return m_app.f.navigator().topPage()->property("controller").value<QObject *>();
    }

    // `flag` is a property name, not a method: an unknown one reads as false and the wait runs out
    // after 10 s. The controller is looked up anew on each try.
    void waitFor(const char *flag)
    {
        QTRY_VERIFY_WITH_TIMEOUT(topController()->property(flag).toBool(), 10000);
        Gallery::settle();
    }

    // The tab shown, its servers in.
    void waitForServers(int tab)
    {
        auto *list = qobject_cast<NodeListController *>(topController());
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->tab(tab)->isLoaded(), 10000);
        QObject *tabBar = m_app.f.navigator().topPage()->findChild<QObject *>(u"tabBar"_s);
        QVERIFY(tabBar);
        // As a tap moves it: the strip follows and the indicator slides.
        QMetaObject::invokeMethod(tabBar->property("controller").value<QObject *>(), "animateTo",
                                  Q_ARG(QVariant, tab));
        // Gives the indicator's slide time to end before the photograph.
        QTest::qWait(400);
        Gallery::settle();
    }
};

QTEST_MAIN(tst_CandidatePagesGallery)
#include "tst_candidate_pages_gallery.moc"
