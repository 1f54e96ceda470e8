#pragma once

#include "ui/navigation/page_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The first-run choice ("/guideSelect"): three drawers (add, restore, import)
// whose rows open the wallet screens. It asks for a network on its first
// frame when none was ever chosen, tells the creation and restore screens
// whether they started here (GlobalDefine::isFromGuide), and when the user
// comes back from one of them it makes the selected wallet current again.
class GuideSelectController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")

public:
    enum Drawer { AddDrawer = 0, RestoreDrawer = 1, ImportDrawer = 2 };
    Q_ENUM(Drawer)

    explicit GuideSelectController(QObject *parent = nullptr);

    // The rows of a drawer, in order: icon, titleKey, subtitleKey,
    // closesDrawer (the data-file row leaves its drawer open).
    Q_INVOKABLE static QVariantList drawerRows(int drawer);
    // Runs a row: sets isFromGuide, opens its screen and, when that screen
    // is closed and this one is uncovered, runs didPopNext. The page closes
    // the drawer first when the row says so. False when nothing opened.
    Q_INVOKABLE bool choose(int drawer, int row, bool isFromSetting);

    Q_INVOKABLE void firstFrameShown();
    Q_INVOKABLE void selectNetAction();

    // Back on this screen: the selected wallet (or a blank record when none
    // is selected) becomes the current and only selected wallet. Wallets
    // whose words were never confirmed are kept: a wallet made through a
    // DApp page may hold the only copy of its words.
    void didPopNext();

signals:
    // The page shows the network picker, closable only by its button.
    void netSelectRequested();
};
