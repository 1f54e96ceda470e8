pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.LockPosition

// "/lockHistory": the own locks and all locks in two tabs. An unlockable own
// lock's action asks first, then the node again; a yes opens the unlock
// sheet, whose confirm starts the unlock.
TwoTabHistoryPage {
    id: page

    property string routeName
    required property LockHistoryController controller

    title: Tr.t("lockup_list")
    tabTitles: page.controller.tabTitles.map(key => Tr.t(key))   // qmllint disable type
    unlockAmountText: "0.0 TOVC"
    // The unlock pays its fee in TOVC to the free-lock instance, as the
    // lock's own sheet says; no consensus family takes part.
    unlockPaymentText: "TOVC " + Tr.t("send")
    unlockPayer: page.controller.walletAddress
    unlockFeeText: page.controller.unlockFeeText
    unlockFiatText: page.controller.unlockFiatText
    unlockContext: page.controller.unlockContext
    onCountTapped: page.controller.countAction()
    onTabChosen: index => page.controller.updateSelectIndex(index)
    onUnlockAgreed: row => page.controller.getUnlockStatus(row)
    onUnlockConfirmed: page.controller.applyLock()

    Connections {
        target: page.controller
        function onUnlockSheetRequested() { page.showUnlockSheet() }
    }

    Repeater {
        model: 2
        delegate: LockTab {
            required property int index
            anchors.fill: parent
            kind: index
            controller: page.controller
            visible: page.tabIndex === index
            onUnlock: row => page.askUnlock(row)
        }
    }
}
