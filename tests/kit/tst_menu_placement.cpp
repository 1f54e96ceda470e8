/*
 * Checks the arithmetic that places a menu: from the anchor, the menu's size, the window's width
 * and a vertical offset come a rectangle and the alignment that was chosen. A second part checks
 * which presses count as inside a rectangle. It all works on plain numbers, so no application
 * object is created.
 */
#include "kit/menu_placement.h"

#include <QtTest>

// Menus open below their anchor, centred unless that crosses the window's
// 10-pixel side margins, where they sit flush with the margin.
class TestMenuPlacement : public QObject
{
    Q_OBJECT

private slots:
    void place_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<qreal>("menuWidth");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<int>("alignment");

        // A 400-wide window: the layout box is 10 .. 390.
        QTest::newRow("centred under the anchor") << QRectF(150, 100, 100, 30) << 120.0 << 140.0
                                                  << int(MenuPlacement::BottomCenter);
        // The anchor's centre is 30, so centring would start the menu at 30 - 100 = -70, left of
        // 10.
        QTest::newRow("near the left edge: flush left") << QRectF(0, 100, 60, 30) << 200.0 << 10.0
                                                        << int(MenuPlacement::BottomLeft);
        // Centred on 370 the menu would end at 470, past 390, so it starts at 390 - 200 = 190.
        QTest::newRow("near the right edge: flush right") << QRectF(340, 100, 60, 30) << 200.0 << 190.0
                                                          << int(MenuPlacement::BottomRight);
        // Centring gives 70 - 60 = 10, the margin itself. Touching is not crossing, so the
        // alignment stays centred.
        QTest::newRow("exactly touching the left margin is centred")
                << QRectF(60, 100, 20, 30) << 120.0 << 10.0 << int(MenuPlacement::BottomCenter);
        // The same on the right: 330 - 60 = 270, and 270 + 120 = 390.
        QTest::newRow("exactly touching the right margin is centred")
                << QRectF(320, 100, 20, 30) << 120.0 << 270.0 << int(MenuPlacement::BottomCenter);
        // The width is cut to 380 before centring: 200 - 190 = 10, which touches both margins and
        // crosses neither.
        QTest::newRow("wider than the box: as wide as the box")
                << QRectF(150, 100, 100, 30) << 500.0 << 10.0 << int(MenuPlacement::BottomCenter);
    }

    void place()
    {
        QFETCH(QRectF, anchor);
        QFETCH(qreal, menuWidth);
        QFETCH(qreal, x);
        QFETCH(int, alignment);
        const MenuPlacement::Result result = MenuPlacement::place(anchor, QSizeF(menuWidth, 80), 400, 1);
        QCOMPARE(result.rect.x(), x);
        QCOMPARE(int(result.alignment), alignment);
        // QRectF's bottom is top plus height, without the off-by-one of QRect: 100 + 30 + 1 = 131
        // on these rows.
        QCOMPARE(result.rect.top(), anchor.bottom() + 1);
        QCOMPARE(result.rect.width(), qMin(menuWidth, 380.0));
        QCOMPARE(result.rect.height(), 80.0);
    }

    // Never above the anchor, however little room there is below.
    void neverAbove()
    {
        // The anchor ends at 790 + 30 = 820 and the offset is negative, so the menu starts at 818
        // and overlaps the anchor by two pixels.
        const MenuPlacement::Result result = MenuPlacement::place(QRectF(100, 790, 100, 30), QSizeF(100, 300), 400, -2);
        QCOMPARE(result.rect.top(), 818.0);
    }

    void containsPress_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<bool>("inside");
        // The rectangle spans 10 to 110 across and 20 to 120 down. QRectF::contains would accept
        // all four edges, so it alone does not give these answers.
        QTest::newRow("inside") << QPointF(50, 50) << true;
        QTest::newRow("left edge counts") << QPointF(10, 50) << true;
        QTest::newRow("top edge counts") << QPointF(50, 20) << true;
        QTest::newRow("right edge does not") << QPointF(110, 50) << false;
        QTest::newRow("bottom edge does not") << QPointF(50, 120) << false;
        QTest::newRow("outside") << QPointF(5, 5) << false;
    }

    void containsPress()
    {
        QFETCH(QPointF, press);
        QFETCH(bool, inside);
        QCOMPARE(MenuPlacement::containsPress(QRectF(10, 20, 100, 100), press), inside);
    }
};

QTEST_APPLESS_MAIN(TestMenuPlacement)

#include "tst_menu_placement.moc"
