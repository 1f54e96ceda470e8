#pragma once

#include <QSize>
#include <QSizeF>

class QWindow;

// What the window sizing needs to know of the primary screen.
struct ScreenMetrics
{
    double screenHeight = 0;        // physical pixels
    double dpi = 96;                // horizontal logical DPI of the system
    double taskbarHeight = 0;       // physical pixels the taskbar and panels take off the height
    double devicePixelRatio = 1;    // physical pixels per window unit

    double dpiScale() const { return dpi > 0 ? dpi / 96.0 : 1.0; }
};

// The window's size limits in logical pixels (physical / DPI scale).
struct WindowSize
{
    QSizeF maximum;   // the usable height and the width of the 1320 : 2868 ratio
    QSizeF initial;   // 85 % of the maximum, also the minimum
};

namespace WindowSizing {

WindowSize forScreen(const ScreenMetrics &screen);
// A logical size in the units the window system takes (rounded).
QSize toWindowUnits(const QSizeF &logical, const ScreenMetrics &screen);
// Holds the window inside its minimum and maximum size also where no window
// manager enforces them (a bare X display): a resize outside is put back.
void keepWithinLimits(QWindow *window);

}
