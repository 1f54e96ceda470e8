#include "kit/list_tab_state.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

namespace {

// A tab as an area makes one: it owns its rows and says whether more wait.
class Tab : public ListTabState
{
public:
    Tab()
        : ListTabState(&m_rows, nullptr)
    {
    }
    using ListTabState::setHasMore;

private:
    QStringListModel m_rows;
};

}

class tst_ListTabState : public QObject
{
    Q_OBJECT

private slots:
    // A load's course as the view reads it: placeholders until one came,
    // a retry only where a failure left nothing, and a signal only when
    // what the view shows changes.
    void loadCourse()
    {
        Tab tab;
        QSignalSpy load(&tab, &ListTabState::loadChanged);
        QVERIFY(tab.rowModel());
        QVERIFY(!tab.isLoaded());

        tab.startLoad();
        tab.startLoad();
        QVERIFY(tab.isRefreshing());
        QCOMPARE(load.size(), 1);

        tab.finishLoad(false);
        QVERIFY(!tab.isRefreshing());
        QVERIFY(tab.loadFailed());
        QVERIFY(!tab.isLoaded());
        QCOMPARE(load.size(), 2);

        tab.startLoad();
        tab.finishLoad(true);
        QVERIFY(tab.isLoaded());
        QVERIFY(!tab.loadFailed());
        QCOMPARE(load.size(), 4);

        // A later failure keeps the rows: no retry is offered.
        tab.startLoad();
        tab.finishLoad(false);
        QVERIFY(tab.isLoaded());
        QVERIFY(!tab.loadFailed());
        tab.finishLoad(false);
        QCOMPARE(load.size(), 6);
    }

    void hasMoreSignalsChangesOnly()
    {
        Tab tab;
        QSignalSpy pages(&tab, &ListTabState::pagesChanged);
        tab.setHasMore(false);
        QCOMPARE(pages.size(), 0);
        tab.setHasMore(true);
        tab.setHasMore(true);
        QVERIFY(tab.hasMore());
        QCOMPARE(pages.size(), 1);
        tab.setHasMore(false);
        QCOMPARE(pages.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_ListTabState)
#include "tst_list_tab_state.moc"
