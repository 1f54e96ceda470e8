/*
 * Checks the functions that turn a tab position into heights, indicator rectangles and scroll
 * offsets. A position is a real number: 1.25 lies a quarter of the way from tab 1 to tab 2, and
 * the index beside it is the tab being moved to or rested on. The functions take plain numbers and
 * lists, so no window or running application is needed. Expected values can be worked out by hand
 * from the cells given here.
 */
#include "kit/tab_bar_geometry.h"

#include <QtTest>

using Cell = TabBarGeometry::Cell;

// The tab bar's arithmetic: height, label progress, the indicator
// at fractional positions and the scroll offsets that centre a tab.
class TestTabBarGeometry : public QObject
{
    Q_OBJECT

private:
    // Three cells of 100 on a 300 strip, labels 40, 60 and 20 wide.
    static QList<Cell> cells() { return {{0, 100}, {100, 200}, {200, 300}}; }
    // The indicator is as wide as its label and centred in the cell: 40 in the cell 0..100 gives
    // 30..70.
    static QList<qreal> labels() { return {40, 60, 20}; }

private slots:
    void heights()
    {
        // The expected height is the tallest tab plus 2, but at least 48: 46 gives exactly 48, 30
        // is raised to 48 and 72 gives 74. A bar without tabs has the least height too.
        QCOMPARE(TabBarGeometry::preferredHeight({}), 48.0);
        QCOMPARE(TabBarGeometry::preferredHeight({46, 46}), 48.0);
        QCOMPARE(TabBarGeometry::preferredHeight({30}), 48.0);
        QCOMPARE(TabBarGeometry::preferredHeight({46, 72}), 74.0);
    }

    void progress_data()
    {
        QTest::addColumn<qreal>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("previous");
        QTest::addColumn<qreal>("change");
        // The expected value is the distance still to go divided by the whole distance, so it
        // falls from 1 to 0. On the way from 3 to 1, position 2.5 has 1.5 of 2 left, which is
        // 0.75.
        QTest::newRow("start of 0 -> 2") << 0.0 << 2 << 0 << 1.0;
        QTest::newRow("half of 0 -> 2") << 1.0 << 2 << 0 << 0.5;
        QTest::newRow("end of 0 -> 2") << 2.0 << 2 << 0 << 0.0;
        QTest::newRow("a quarter back 3 -> 1") << 2.5 << 1 << 3 << 0.75;
        // The whole distance is 0 here, so a plain division would not give a number; the change
        // counts as finished.
        QTest::newRow("no change") << 1.0 << 1 << 1 << 0.0;
    }

    void progress()
    {
        QFETCH(qreal, value);
        QFETCH(int, index);
        QFETCH(int, previous);
        QFETCH(qreal, change);
        QCOMPARE(TabBarGeometry::changeProgress(value, index, previous), change);
    }

    void dragDistance()
    {
        QCOMPARE(TabBarGeometry::dragDistance(1.25, 1, 3), 0.25);
        QCOMPARE(TabBarGeometry::dragDistance(1.25, 2, 3), 0.75);
        // Tab 0 is 1.25 away, but the distance is capped at 1.
        QCOMPARE(TabBarGeometry::dragDistance(1.25, 0, 3), 1.0);
        // Past the ends the position counts as the end.
        QCOMPARE(TabBarGeometry::dragDistance(-0.4, 0, 3), 0.0);
        QCOMPARE(TabBarGeometry::dragDistance(2.4, 2, 3), 0.0);
    }

    void indicatorTabs_data()
    {
        QTest::addColumn<qreal>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // The pair is the tab being left and the tab being approached, so 0.3 on the way to 1
        // gives 0 and 1.
        QTest::newRow("moving right") << 0.3 << 1 << 0 << 1;
        QTest::newRow("moving left") << 1.7 << 1 << 2 << 1;
        // At rest the second tab has no weight in the indicator, so it may be a neighbour:
        // position 1 gives the rectangle of tab 1 alone.
        QTest::newRow("at rest") << 1.0 << 1 << 1 << 0;
        QTest::newRow("first tab at rest") << 0.0 << 0 << 0 << 0;
        QTest::newRow("last tab at rest") << 2.0 << 2 << 2 << 1;
        // Rounded up, 2.3 is 3 and its left neighbour is 2; holding both to the last tab gives 2
        // and 2. Limiting the first before stepping back would give 2 and 1.
        QTest::newRow("overswipe past the end") << 2.3 << 2 << 2 << 2;
    }

    void indicatorTabs()
    {
        QFETCH(qreal, value);
        QFETCH(int, index);
        QFETCH(int, first);
        QFETCH(int, second);
        const auto tabs = TabBarGeometry::indicatorTabs(value, index, 3);
        QCOMPARE(tabs.first, first);
        QCOMPARE(tabs.second, second);
    }

    void indicatorAtFractionalPositions_data()
    {
        QTest::addColumn<qreal>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("width");
        // Tab 0's label spans 30..70, tab 1's 120..180, tab 2's 240..260.
        QTest::newRow("on tab 0") << 0.0 << 0 << 30.0 << 40.0;
        QTest::newRow("on tab 1") << 1.0 << 1 << 120.0 << 60.0;
        // Left edge and width move in a straight line between the two labels: 30 + 0.25 x 90 =
        // 52.5 and 40 + 0.25 x 20 = 45.
        QTest::newRow("a quarter from 0 to 1") << 0.25 << 1 << 52.5 << 45.0;
        QTest::newRow("half from 0 to 1") << 0.5 << 1 << 75.0 << 50.0;
        // Leftwards the start is tab 2: 240 - 0.75 x 120 = 150, and 20 + 0.75 x 40 = 50.
        QTest::newRow("three quarters from 2 back to 1") << 1.25 << 1 << 150.0 << 50.0;
        QTest::newRow("half from 2 back to 1") << 1.5 << 1 << 180.0 << 40.0;
    }

    void indicatorAtFractionalPositions()
    {
        QFETCH(qreal, value);
        QFETCH(int, index);
        QFETCH(qreal, x);
        QFETCH(qreal, width);
        const QRectF rect = TabBarGeometry::indicatorRect(cells(), labels(), value, index, 48);
        QCOMPARE(rect.x(), x);
        QCOMPARE(rect.width(), width);
        QCOMPARE(rect.height(), 48.0);
    }

    void indicatorOfAnEmptyBar()
    {
        // With no cells there is nothing to look up, and index 0 must not reach into the empty
        // lists.
        QVERIFY(TabBarGeometry::indicatorRect({}, {}, 0, 0, 48).isNull());
    }

    // A label wider than its cell (a squeezed fixed bar) stays in the cell.
    void indicatorNeverLeavesItsCell()
    {
        // Centred without a limit, a label of 150 would span 75..225 and cover parts of both
        // neighbours.
        const QRectF rect = TabBarGeometry::tabRect({100, 200}, 150, 48);
        QCOMPARE(rect.left(), 100.0);
        QCOMPARE(rect.width(), 100.0);
    }

    // A 250-wide viewport over a 600-wide strip of six 100 cells.
    void centredOffset_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<qreal>("offset");
        // Centring would need 50 - 125 = -75, which is held at 0.
        QTest::newRow("first stays at the start") << 0 << 0.0;
        QTest::newRow("second: 150 - 125") << 1 << 25.0;
        QTest::newRow("middle") << 3 << 225.0;
        // Centring would need 550 - 125 = 425, more than the strip can scroll.
        QTest::newRow("last clamped to the end") << 5 << 350.0;
    }

    void centredOffset()
    {
        QFETCH(int, tab);
        QFETCH(qreal, offset);
        const Cell cell{tab * 100.0, tab * 100.0 + 100};
        // The 350 is the largest offset, the strip of 600 less the viewport of 250.
        QCOMPARE(TabBarGeometry::centredOffset(cell, 250, 350), offset);
    }

    void followOffset_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<qreal>("value");
        QTest::addColumn<qreal>("offset");
        QTest::newRow("at the tab") << 2 << 2.0 << 125.0;
        // Between tabs the offset runs in a straight line between the two centred offsets: half
        // way from 125 to 225 is 175.
        QTest::newRow("half to the next") << 2 << 2.5 << 175.0;
        // Towards tab 1 a quarter of the way goes from 125 to 25, which gives 100.
        QTest::newRow("a quarter to the previous") << 2 << 1.75 << 100.0;
        QTest::newRow("on the previous") << 2 << 1.0 << 25.0;
        // Without a tab on that side there is nothing to move towards, so the offset stays that of
        // the tab itself.
        QTest::newRow("no neighbour before the first") << 0 << -0.3 << 0.0;
        QTest::newRow("no neighbour after the last") << 5 << 5.4 << 350.0;
    }

    void followOffset()
    {
        QFETCH(int, index);
        QFETCH(qreal, value);
        QFETCH(qreal, offset);
        QList<Cell> six;
        for (int k = 0; k < 6; ++k)
            six.append({k * 100.0, k * 100.0 + 100});
        QCOMPARE(TabBarGeometry::followOffset(six, index, value, 250, 350), offset);
    }
};

QTEST_APPLESS_MAIN(TestTabBarGeometry)

#include "tst_tab_bar_geometry.moc"
