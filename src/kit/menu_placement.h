#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a popup menu opens: always below its anchor, centred on it unless
// that would cross the window's left or right margin, in which case it is
// flush with that margin. The layout box is the window narrowed by
// SideMargin on each side; rectangles in and out are window coordinates.
class MenuPlacement
{
public:
    enum Alignment { BottomLeft, BottomCenter, BottomRight };

    struct Result
    {
        QRectF rect;    // the menu, in window coordinates
        Alignment alignment = BottomCenter;
    };

    static constexpr qreal SideMargin = 10;

    static Result place(const QRectF &anchor, const QSizeF &menu, qreal windowWidth,
                        qreal verticalMargin);
    // Whether a press lands on the menu: left and top edges count, right and
    // bottom edges do not.
    static bool containsPress(const QRectF &menu, const QPointF &press);
};
