#pragma once

#include "store/entities/create_wallet_entity.h"
#include "store/entities/instance_list_entity.h"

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

    // The wallet and the chain instance the screens work with. Both start as
    // blank records and are replaced, never cleared.
    static const CreateWalletEntity &currentWalletEntity();
    static void setCurrentWalletEntity(const CreateWalletEntity &wallet);
    static const InstanceListEntity &currentInstance();
    static void setCurrentInstance(const InstanceListEntity &instance);

    // The primary screen's DPI scale (horizontal DPI / 96) and the physical
    // pixels its taskbar takes off the height.
    static double getSystemDpiScaleWindows();
    static int getTaskbarHeightWindows();

    // Gives the window 85 % of the usable size (which is also its minimum),
    // lets it grow to the usable size, centres it on the screen and shows it.
    static void handleWithWindows(QWindow *window);
};
