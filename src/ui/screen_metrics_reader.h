#pragma once

#include "ui/window_sizing.h"

#include <optional>

class QScreen;

// Screen metrics from the window system: the screen's height, its DPI and
// the share of the height that the taskbar and other panels take (the part
// of the screen outside its available geometry, above or below it).
class ScreenMetricsReader
{
public:
    static ScreenMetrics fromScreen(const QScreen &screen);
    // The primary screen; nothing when there is no screen at all.
    static std::optional<ScreenMetrics> primary();
};
