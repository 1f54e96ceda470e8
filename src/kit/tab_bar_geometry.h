#pragma once

#include <QList>
#include <QRectF>
#include <utility>

// The arithmetic of the kit's tab bar: its height, the progress values that style the labels, the indicator's rectangle
// at a fractional tab position, and the scroll offsets that keep the
// selected tab centred. Positions are fractional tab indices (the tab
// controller's animation value); cells are the tabs' spans on the strip in
// visual coordinates.
class TabBarGeometry
{
public:
    struct Cell
    {
        qreal left = 0;
        qreal right = 0;
        qreal centre() const { return (left + right) / 2; }
    };

    static constexpr qreal TextTabHeight = 46;
    static constexpr qreal IconTextTabHeight = 72;
    static constexpr qreal EmptyBarHeight = 48;
    static constexpr qreal BottomGap = 2;
    static constexpr qreal DefaultSidePadding = 16;

    // max(46, tallest tab) + 2; 48 for a bar without tabs.
    static qreal preferredHeight(const QList<qreal> &tabHeights);

    // Progress of an animated change from previous to index: 0 at the
    // start, 1 at the end; 0 when there is no change.
    static qreal changeProgress(qreal value, int index, int previousIndex);
    // How far the position is from tab k, 0 (on it) to 1 (a tab or more away).
    static qreal dragDistance(qreal value, int tab, int count);

    // The two tabs the indicator lies between at position value.
    static std::pair<int, int> indicatorTabs(qreal value, int index, int count);
    // Tab k's indicator: its cell narrowed, around the cell's centre, to the
    // width of its label, over the bar's full height.
    static QRectF tabRect(const Cell &cell, qreal labelWidth, qreal height);
    // The indicator at position value: the linear blend of the two tabs'
    // rectangles. Null for a bar without tabs.
    static QRectF indicatorRect(const QList<Cell> &cells, const QList<qreal> &labelWidths,
                                qreal value, int index, qreal height);

    // The strip offset that centres tab k, within 0 .. maxScroll.
    static qreal centredOffset(const Cell &cell, qreal viewportWidth, qreal maxScroll);
    // The strip offset while the pages are swiped: from the current tab's
    // centred offset towards the neighbour the position moves to.
    static qreal followOffset(const QList<Cell> &cells, int index, qreal value,
                              qreal viewportWidth, qreal maxScroll);
};
