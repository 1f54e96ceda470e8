/*
 * Fits a menu's rectangle below an anchor, working in box coordinates that start SideMargin in
 * from the window's left edge.
 */
#include "kit/menu_placement.h"

#include <algorithm>

MenuPlacement::Result MenuPlacement::place(const QRectF &anchor, const QSizeF &menu,
                                           qreal windowWidth, qreal verticalMargin)
{
    const qreal boxWidth = std::max(0.0, windowWidth - 2 * SideMargin);
    // The menu is measured within the box: it is never wider.
    const qreal width = std::min(menu.width(), boxWidth);
    // In a window 400 wide the box is 380; a menu 200 wide with its anchor centred at 50 gives
    // centre 40, so x is 0 and the menu starts at 10.
    const qreal centre = anchor.center().x() - SideMargin;

    Result result;
    qreal x;
    if (centre - width / 2 < 0) {
        x = 0;
        result.alignment = BottomLeft;
    } else if (centre + width / 2 > boxWidth) {
        x = boxWidth - width;
        result.alignment = BottomRight;
    } else {
        x = centre - width / 2;
        result.alignment = BottomCenter;
    }
    result.rect = QRectF(x + SideMargin, anchor.bottom() + verticalMargin, width, menu.height());
    return result;
}

bool MenuPlacement::containsPress(const QRectF &menu, const QPointF &press)
{
    return press.x() >= menu.left() && press.x() < menu.right() && press.y() >= menu.top()
           && press.y() < menu.bottom();
}
