pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.LockPosition

// "/lockHistory": the own locks and all locks in two tabs. An unlockable own
// lock's action asks first, then the node again; a yes opens the unlock
// sheet, whose confirm starts the unlock.
TovScaffold {
    id: page

    property string routeName
    required property LockHistoryController controller

    title: Tr.t("lockup_list")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    actions: [
        Tapped {
            objectName: "countButton"
            width: countText.implicitWidth + Ui.w(16)
            height: Ui.h(40)
            onTap: page.controller.countAction()
            TovText { id: countText; anchors.centerIn: parent; text: Tr.t("count_title"); size: 14; color: TovColors.mainBlue }
        }
    ]

    Connections {
        target: page.controller
        function onUnlockSheetRequested() {
            Dialogs.open(unlockSheet, {
                amountText: "0.0 TOVC",
                // The unlock pays its fee in TOVC to the free-lock instance,
                // as the lock's own sheet says; no consensus family takes part.
                paymentText: "TOVC " + Tr.t("send"),
                payer: page.controller.walletAddress,
                feeText: page.controller.unlockFeeText,
                feeFiatText: page.controller.unlockFiatText,
                contextText: page.controller.unlockContext,
                confirmed: () => page.controller.applyLock()
            })
        }
    }

    TabController { id: tabs; length: 2 }

    Column {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        TabBar {
            objectName: "tabBar"
            width: parent.width
            height: Ui.h(36)
            controller: tabs
            isScrollable: true
            tabs: page.controller.tabTitles.map(key => Tr.t(key))   // qmllint disable type
            labelFontSize: 17
            unselectedLabelFontSize: 17
            unselectedLabelColor: TovColors.secondaryText
            onTap: index => page.controller.updateSelectIndex(index)
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        radius: Ui.r(10)
        color: TovColors.key("c_FFFFFF_151A26")

        Repeater {
            model: 2
            delegate: LockTab {
                required property int index
                anchors.fill: parent
                kind: index
                controller: page.controller
                visible: tabs.index === index
                onUnlock: row => Dialogs.show("CustomDialog", {
                    title: Tr.t("kind_tips_hint"),
                    message: Tr.t("apply_unlock_tips"),
                    rightAction: dialog => dialog.close(true)
                }, result => { if (result === true) page.controller.getUnlockStatus(row) })
            }
        }
    }

    Component {
        id: unlockSheet
        LockTransferDialogWidget {}
    }
}
