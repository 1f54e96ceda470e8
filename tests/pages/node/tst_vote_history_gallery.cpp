// The vote lists at the window's sizes: the own vote with its unlock time,
// a page of all votes and the totals, in the light theme in every language
// and in the dark theme in English; photographed and checked, no text or
// picture leaves the window, overlaps another or is cut.

#include "vote_fixture.h"
#include "pages/page_gallery.h"


using namespace Qt::StringLiterals;

namespace {

Json votePage()
{
    Json rows = Json::array();
    for (int i = 1; i <= 4; ++i) {
        Json row = VoteFixture::vote(QStringLiteral("0x9f4c2a%1b7e01d35c8a6f2e9b4d7c1a0e5f3b8d2c6a9e4f7b1d0c3e8a5f2b9d6").arg(i),
                                     i % 2 ? 1 : 2, 1200 + i, 1500000000000 * i);
        row["name"] = "TOVC";
        rows.push_back(row);
    }
    return {{"dataList", rows}, {"pageNumber", 1}, {"pageSize", 20}, {"pageTotal", 1}, {"dataTotal", 4}};
}

}

class tst_VoteHistoryGallery : public QObject
{
    Q_OBJECT

    VoteFixture m_app;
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
        m_app.advance(20);
        m_app.answer("vote.getAccountVote",
                     VoteFixture::vote(u"0x7a1c5e9b3f2d8c6a4e1b0f7d3c9a5e2b8f6d4c1a7e3b9f5d2c8a6e4b1f0d7c3a"_s, 1,
                                       m_app.height() + 1000, 2500000000000));
        m_app.answer("vote.getVoteList", votePage());
        m_app.answer("vote.getVoteStat", {{"voteAmountTotal", 4500.0},
                                          {"dravVoteAmountTotal", 1500.0},
                                          {"tovcVoteAmountTotal", 2500.0},
                                          {"sovaVoteAmountTotal", 500.0}});
    }

    void cleanupTestCase()
    {
        Themes::instance()->install(Themes::light());
        Translator::instance().applyLanguage(1);
        QString error;
        QVERIFY2(m_app.reset(&error), qPrintable(error));
    }

    void pages_data()
    {
        PageGallery::addColumns();
        for (const bool dark : {false, true}) {
            for (int language = 1; language <= 5; ++language) {
                if (dark && language != 1)
                    continue;
                const QString tag = (dark ? u"dark_"_s : u"light_"_s) + Translator::localeForLanguage(language);
                const auto row = [&](const QString &shotName, int tab) {
                    const QString name = shotName + u'_' + tag;
                    QTest::newRow(qPrintable(name))
                        << GalleryShot{.name = name, .route = u"/voteHistory"_s, .arrange = [this, tab] { show(tab); }}
                        << dark << language;
                };
                row(u"vote_history_mine"_s, 0);
                row(u"vote_history_all"_s, 1);
                row(u"vote_history_statistics"_s, 2);
            }
        }
    }

    void pages() { PageGallery::shoot(m_gallery, m_app.f.navigator()); }

private:
    // The lists loaded, the unlock time known, the tab shown.
    void show(int tab)
    {
        auto *lists = qobject_cast<WalletEcologyVoteListController *>(
            m_app.f.navigator().topPage()->property("controller").value<QObject *>());
        QVERIFY(lists);
        QTRY_VERIFY_WITH_TIMEOUT(lists->myVoteRows().count() == 10
                                     && VoteFixture::shown(lists->myVoteRows(), 8) != u"-"_s, 10000);
        m_app.f.clock.advance(500);
        QTRY_VERIFY_WITH_TIMEOUT(lists->allVoteRows().count() == 4 && lists->statisticsRows().count() == 3, 10000);
        QObject *tabBar = m_app.f.navigator().topPage()->findChild<QObject *>(u"tabBar"_s);
        QVERIFY(tabBar);
        // As a tap on the tab does it.
        QVERIFY(QMetaObject::invokeMethod(tabBar->property("controller").value<QObject *>(), "animateTo",
                                          Q_ARG(QVariant, tab)));
        lists->updateSelectIndex(tab);
        QTest::qWait(400);   // the indicator slides
        QTRY_VERIFY_WITH_TIMEOUT(!lists->myVoteRefreshing() && !lists->allVoteRefreshing()
                                     && !lists->statisticsRefreshing(), 10000);
        Gallery::settle();
    }
};

QTEST_MAIN(tst_VoteHistoryGallery)
#include "tst_vote_history_gallery.moc"
