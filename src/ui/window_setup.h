#pragma once

class QWindow;

// The one window's set-up once the native window is ready, from the
// primary screen's metrics. It lives with the UI services so that the
// process state (Config) stays on Qt Core.
class WindowSetup
{
public:
    // The primary screen's DPI scale (horizontal DPI / 96) and the physical
    // pixels its taskbar takes off the height.
    static double getSystemDpiScaleWindows();
    static int getTaskbarHeightWindows();

    // Gives the window 85 % of the usable size (which is also its minimum),
    // lets it grow to the usable size, centres it on the screen and shows it.
    static void handleWithWindows(QWindow *window);
};
