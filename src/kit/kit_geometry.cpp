/*
 * Adapts QML calls to the static functions of TabBarGeometry and MenuPlacement: JavaScript arrays
 * become typed lists on the way in, and a menu placement becomes a property map on the way out.
 * The object keeps no state between calls. Only blendColor does its arithmetic here.
 */
#include "kit/kit_geometry.h"

#include "kit/menu_placement.h"
#include "kit/tab_bar_geometry.h"

namespace {

// Only the horizontal edges survive: a rectangle at x 20 and 80 wide becomes the cell {20, 100},
// whatever its y and height.
QList<TabBarGeometry::Cell> toCells(const QVariantList &rects)
{
    QList<TabBarGeometry::Cell> cells;
    cells.reserve(rects.size());
    for (const QVariant &value : rects) {
        const QRectF rect = value.toRectF();
        cells.append({rect.left(), rect.right()});
    }
    return cells;
}

QList<qreal> toReals(const QVariantList &values)
{
    QList<qreal> reals;
    reals.reserve(values.size());
    // An entry that does not convert to a number becomes 0 instead of being skipped, so later
    // entries keep their index.
    for (const QVariant &value : values)
        reals.append(value.toReal());
    return reals;
}

} // namespace

qreal KitGeometry::tabBarHeight(const QVariantList &tabHeights) const
{
    return TabBarGeometry::preferredHeight(toReals(tabHeights));
}

qreal KitGeometry::changeProgress(qreal value, int index, int previousIndex) const
{
    return TabBarGeometry::changeProgress(value, index, previousIndex);
}

qreal KitGeometry::dragDistance(qreal value, int tab, int count) const
{
    return TabBarGeometry::dragDistance(value, tab, count);
}

QRectF KitGeometry::indicatorRect(const QVariantList &cells, const QVariantList &labelWidths,
                                  qreal value, int index, qreal height) const
{
    return TabBarGeometry::indicatorRect(toCells(cells), toReals(labelWidths), value, index, height);
}

qreal KitGeometry::centredOffset(const QRectF &cell, qreal viewportWidth, qreal maxScroll) const
{
    return TabBarGeometry::centredOffset({cell.left(), cell.right()}, viewportWidth, maxScroll);
}

qreal KitGeometry::followOffset(const QVariantList &cells, int index, qreal value,
                                qreal viewportWidth, qreal maxScroll) const
{
    return TabBarGeometry::followOffset(toCells(cells), index, value, viewportWidth, maxScroll);
}

QColor KitGeometry::blendColor(const QColor &from, const QColor &to, qreal t) const
{
    // Clamped, so a t that overshoots, such as 1.2, gives the end colour. At t 0.25 an alpha going
    // from 1 to 0 comes out as 0.75.
    const qreal k = qBound(0.0, t, 1.0);
    // Both colours are brought to RGB first, so one given as HSV or HSL blends by the same four
    // channels.
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * k),
                            float(a.greenF() + (b.greenF() - a.greenF()) * k),
                            float(a.blueF() + (b.blueF() - a.blueF()) * k),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * k));
}

QVariantMap KitGeometry::placeMenu(const QRectF &anchor, qreal menuWidth, qreal menuHeight,
                                   qreal windowWidth, qreal verticalMargin) const
{
    const MenuPlacement::Result placed =
            MenuPlacement::place(anchor, QSizeF(menuWidth, menuHeight), windowWidth, verticalMargin);
    // Indexed by MenuPlacement::Alignment, so the names must stay in the enum's order: BottomLeft
    // is 0, BottomCenter 1, BottomRight 2.
    static const char *const names[] = {"bottomLeft", "bottomCenter", "bottomRight"};
    return {{QStringLiteral("x"), placed.rect.x()},
            {QStringLiteral("y"), placed.rect.y()},
            {QStringLiteral("width"), placed.rect.width()},
            {QStringLiteral("height"), placed.rect.height()},
            {QStringLiteral("alignment"), QString::fromLatin1(names[placed.alignment])}};
}

bool KitGeometry::menuContainsPress(const QRectF &menu, qreal x, qreal y) const
{
    return MenuPlacement::containsPress(menu, QPointF(x, y));
}
