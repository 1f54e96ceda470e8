#pragma once

#include "screens/page_controller.h"
#include "state/record_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <array>
#include <memory>

// The first-run choice ("/guideSelect"): three drawers (add, restore, import)
// whose rows open the wallet screens. It asks for a network on its first
// frame when none was ever chosen, tells the creation and restore screens
// whether they started here (the session's isFromGuide), and when the user
// comes back from one of them it makes the selected wallet current again.
class GuideSelectController : public PageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the controller registry")

public:
    enum Drawer { AddDrawer = 0, RestoreDrawer = 1, ImportDrawer = 2 };
    Q_ENUM(Drawer)

    // A row of a drawer as it is shown; closesDrawer is false for the
    // data-file row, which leaves its drawer open.
    struct DrawerRow
    {
        QString iconPath;
        QString titleKey;
        QString subtitleKey;
        bool closesDrawer = true;

        static constexpr auto roles()
        {
            using R = DrawerRow;
            return std::make_tuple(field("iconPath", &R::iconPath), field("titleKey", &R::titleKey),
                                   field("subtitleKey", &R::subtitleKey), field("closesDrawer", &R::closesDrawer));
        }
    };

    explicit GuideSelectController(QObject *parent = nullptr);
    ~GuideSelectController() override;

    // The rows of a drawer (DrawerRow roles), null past the last drawer.
    Q_INVOKABLE QAbstractItemModel *drawerRows(int drawer) const;
    // Runs a row: opens its screen with its origin and, when that screen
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

private:
    std::array<std::unique_ptr<RecordListModel<int>>, 3> m_drawers;   // rows by position
};
