#pragma once

#include <QString>

class QWindow;

// Process-wide current state chosen at start-up, and the window set-up.
class Config
{
public:
    // The first route the splash page opens: "/WelcomePage" until start-up
    // has chosen.
    static QString initialRoute();
    static void setInitialRoute(const QString &route);

    // The primary screen's DPI scale (horizontal DPI / 96) and the physical
    // pixels its taskbar takes off the height.
    static double getSystemDpiScaleWindows();
    static int getTaskbarHeightWindows();

    // Gives the window 85 % of the usable size (which is also its minimum),
    // lets it grow to the usable size, centres it on the screen and shows it.
    static void handleWithWindows(QWindow *window);
};
