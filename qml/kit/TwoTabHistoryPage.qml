pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// A history of two tabs (the own records and all records) with a count
// action in the bar. The tab views are the page's children, each shown
// while `tabIndex` is its own. A tab's unlock goes through askUnlock (a
// question; yes gives unlockAgreed), and showUnlockSheet opens the unlock
// sheet with the values of the moment; its confirm gives unlockConfirmed.
//   TwoTabHistoryPage { tabTitles: [...]; onUnlockAgreed: row => c.check(row)
//       MyTab { anchors.fill: parent; visible: page.tabIndex === 0; onUnlock: row => page.askUnlock(row) } }
TovScaffold {
    id: page

    // The tabs' titles, translated.
    property var tabTitles: []
    default property alias tabViews: holder.data
    readonly property alias tabIndex: tabs.index
    // What the unlock sheet shows.
    property string unlockAmountText
    property string unlockPaymentText
    property string unlockPayer
    property string unlockFeeText
    property string unlockFiatText
    property string unlockContext

    signal countTapped()
    signal tabChosen(int index)
    signal unlockAgreed(int row)
    signal unlockConfirmed()

    function askUnlock(row: int) {
        Dialogs.show("CustomDialog", {
            title: Tr.t("kind_tips_hint"),
            message: Tr.t("apply_unlock_tips"),
            rightAction: dialog => dialog.close(true)
        }, result => { if (result === true) page.unlockAgreed(row) })
    }

    function showUnlockSheet() {
        Dialogs.open(unlockSheet, {
            amountText: page.unlockAmountText,
            paymentText: page.unlockPaymentText,
            payer: page.unlockPayer,
            feeText: page.unlockFeeText,
            feeFiatText: page.unlockFiatText,
            contextText: page.unlockContext,
            confirmed: () => page.unlockConfirmed()
        })
    }

    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    actions: [
        Tapped {
            objectName: "countButton"
            width: countText.implicitWidth + Ui.w(16)
            height: Ui.h(40)
            onTap: page.countTapped()
            TovText { id: countText; anchors.centerIn: parent; text: Tr.t("count_title"); size: 14; color: TovColors.mainBlue }
        }
    ]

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
            tabs: page.tabTitles
            labelFontSize: 17
            unselectedLabelFontSize: 17
            unselectedLabelColor: TovColors.secondaryText
            onTap: index => page.tabChosen(index)
        }
    }

    Rectangle {
        id: holder
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        radius: Ui.r(10)
        color: TovColors.key("c_FFFFFF_151A26")
    }

    Component {
        id: unlockSheet
        LockTransferDialogWidget {}
    }
}
