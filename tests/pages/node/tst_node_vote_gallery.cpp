// The vote form at the window's sizes, in the light and the dark theme and
// in every language: loading, with DRAV chosen (its capacity line), with a
// candidate picked and votes typed, and with the candidate menu open.
// Photographed and checked: no text or picture leaves the window, overlaps
// another or is cut.

#include "node_vote_fixture.h"
#include "pages/page_gallery.h"


using namespace Qt::StringLiterals;

class tst_NodeVoteGallery : public QObject
{
    Q_OBJECT

    NodeVoteFixture m_app;
    Gallery m_gallery;   // its window goes before the fixture's engine

    WalletEcologyNodeVoteController *form()
    {
        QObject *page = m_app.f.navigator().topPage();
        return page ? qobject_cast<WalletEcologyNodeVoteController *>(page->property("controller").value<QObject *>())
                    : nullptr;
    }

    void waitLoaded()
    {
        QVERIFY(form());
        QVERIFY(NodeVoteFixture::waitLoaded(form()));
        Gallery::settle();
    }

    void chooseDrav()
    {
        QVERIFY(form());
        form()->updateInstance(1);
        waitLoaded();
    }

    void fillIn()
    {
        chooseDrav();
        form()->updateNodeAddress(0);
        QObject *field = m_app.f.navigator().topPage()->findChild<QObject *>(u"amountField"_s);
        QVERIFY(field);
        field->setProperty("text", u"12"_s);
        form()->setAmount(u"12"_s);
        QVERIFY(form()->isSubmitBtnValid());
        Gallery::settle();
    }

    void openCandidates()
    {
        chooseDrav();
        QObject *menu = m_app.f.navigator().topPage()->findChild<QObject *>(u"candidateMenu"_s);
        QVERIFY(menu);
        QMetaObject::invokeMethod(menu->property("controller").value<QObject *>(), "show");
        Gallery::settle();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_app.start(&error), qPrintable(error));
        QVERIFY2(m_app.loadGovernance(&error), qPrintable(error));
        GlobalDataSp::putIsNetSelected();   // no network prompt over the pages
        m_app.newWallet();
        QVERIFY(m_app.fundVotes(u"TOVC"_s, 120));
        QVERIFY(m_app.fundVotes(u"DRAV"_s, 3500));
        m_app.f.useQmlPages();
        m_gallery.show(m_app.f.engine());
    }

    void cleanupTestCase()
    {
        Themes::instance()->install(Themes::light());
        Translator::instance().applyLanguage(1);
    }

    void pages_data()
    {
        PageGallery::addColumns();
        for (const bool dark : {false, true}) {
            for (int language = 1; language <= 5; ++language) {
                const QString tag = (dark ? u"dark_"_s : u"light_"_s) + Translator::localeForLanguage(language);
                const auto row = [&](const QString &shotName, std::function<void()> arrange) {
                    const QString name = shotName + u'_' + tag;
                    QTest::newRow(qPrintable(name))
                        << GalleryShot{.name = name, .route = u"/nodeVoting"_s, .arrange = arrange} << dark << language;
                };
                row(u"node_vote"_s, [this] { waitLoaded(); });
                row(u"node_vote_drav_filled"_s, [this] { fillIn(); });
                row(u"node_vote_candidates"_s, [this] { openCandidates(); });
            }
        }
    }

    void pages() { PageGallery::shoot(m_gallery, m_app.f.navigator()); }
};

QTEST_MAIN(tst_NodeVoteGallery)
#include "tst_node_vote_gallery.moc"
