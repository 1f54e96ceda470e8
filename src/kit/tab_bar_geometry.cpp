/*
 * Computes tab bar sizes, positions and scroll offsets from plain numbers, without keeping state.
 * The indicator is found by choosing two tabs, taking each one's rectangle and blending them by
 * the fractional position; the scroll offset blends two centred offsets in the same way.
 */
#include "kit/tab_bar_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

qreal lerp(qreal from, qreal to, qreal t)
{
    // Both callers clamp t to 0..1 first, so the result stays between the two ends.
    return from + (to - from) * t;
}

} // namespace

qreal TabBarGeometry::preferredHeight(const QList<qreal> &tabHeights)
{
    if (tabHeights.isEmpty())
        return EmptyBarHeight;
    qreal tallest = TextTabHeight;
    for (qreal height : tabHeights)
        tallest = std::max(tallest, height);
    return tallest + BottomGap;
}

qreal TabBarGeometry::changeProgress(qreal value, int index, int previousIndex)
{
    // The result is the share of the way still to go: from tab 1 to tab 3, position 1 gives 1, 1.5
    // gives 0.75 and 3 gives 0. A span of 0 returns early, as it would be divided by.
    const int span = std::abs(index - previousIndex);
    if (span == 0)
        return 0;
    return std::clamp(std::abs(value - index) / span, 0.0, 1.0);
}

qreal TabBarGeometry::dragDistance(qreal value, int tab, int count)
{
    if (count <= 0)
        return 1;
    // A position dragged beyond either end counts as the end tab: -0.3 is at distance 0 from tab
    // 0.
    const qreal position = std::clamp(value, 0.0, qreal(count - 1));
    return std::clamp(std::abs(position - tab), 0.0, 1.0);
}

std::pair<int, int> TabBarGeometry::indicatorTabs(qreal value, int index, int count)
{
    const int last = std::max(0, count - 1);
    int first;
    int second;
    // The first tab is the one on the far side of the position from index, the second its
    // neighbour towards index. Position 1.3 gives tabs 1 and 2 for index 2, but 2 and 1 for index
    // 1. Clamping gives 0 and 0 for a single tab.
    if (index > value) {
        first = int(std::floor(value));
        second = first + 1;
    } else {
        first = int(std::ceil(value));
        second = first - 1;
    }
    return {std::clamp(first, 0, last), std::clamp(second, 0, last)};
}

QRectF TabBarGeometry::tabRect(const Cell &cell, qreal labelWidth, qreal height)
{
    const qreal cellWidth = std::abs(cell.right - cell.left);
    const qreal width = std::min(labelWidth, cellWidth);
    return {cell.centre() - width / 2, 0, width, height};
}

QRectF TabBarGeometry::indicatorRect(const QList<Cell> &cells, const QList<qreal> &labelWidths,
                                     qreal value, int index, qreal height)
{
    // The shorter list sets the count, so neither is read past its end while the two differ in
    // length.
    const int count = int(std::min(cells.size(), labelWidths.size()));
    if (count == 0)
        return {};
    const auto [first, second] = indicatorTabs(value, index, count);
    const QRectF from = tabRect(cells.at(first), labelWidths.at(first), height);
    const QRectF to = tabRect(cells.at(second), labelWidths.at(second), height);
    // Measured from the first tab, whichever side it is on: position 1.3 gives 0.3 from tab 1 or
    // 0.7 from tab 2, and both blends are the same rectangle.
    const qreal t = std::clamp(std::abs(value - first), 0.0, 1.0);
    return {lerp(from.x(), to.x(), t), 0, lerp(from.width(), to.width(), t), height};
}

qreal TabBarGeometry::centredOffset(const Cell &cell, qreal viewportWidth, qreal maxScroll)
{
    // A centre at 300 in a viewport of 400 gives 100. Raising a negative maxScroll to 0 keeps the
    // bounds in order, which std::clamp requires.
    return std::clamp(cell.centre() - viewportWidth / 2, 0.0, std::max(0.0, maxScroll));
}

qreal TabBarGeometry::followOffset(const QList<Cell> &cells, int index, qreal value,
                                   qreal viewportWidth, qreal maxScroll)
{
    if (index < 0 || index >= cells.size())
        return 0;
    const qreal current = centredOffset(cells.at(index), viewportWidth, maxScroll);
    if (value == index)
        return current;
    // With index 1, position 1.25 and centred offsets of 100 and 180, the result is 120. Beyond
    // the first or last tab there is no neighbour and the offset stays put.
    const int neighbour = value < index ? index - 1 : index + 1;
    if (neighbour < 0 || neighbour >= cells.size())
        return current;
    const qreal towards = centredOffset(cells.at(neighbour), viewportWidth, maxScroll);
    return lerp(current, towards, std::clamp(std::abs(value - index), 0.0, 1.0));
}
