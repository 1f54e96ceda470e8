pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.ChainHomology

// "/chainHomologyHistory": the own membership and every membership in two
// tabs. The own card's unlock asks first; the controller then checks the
// membership and reads the fee, and the unlock sheet's confirm sends the leave.
TwoTabHistoryPage {
    id: page

    property string routeName
    required property ChainHomologyHistoryController controller

    title: Tr.t("consensus_list")
    tabTitles: page.controller.tabTitles.map(key => Tr.t(key))   // qmllint disable type
    unlockPaymentText: "CF " + Tr.t("send")
    unlockPayer: page.controller.walletAddress
    unlockFeeText: page.controller.unlockFeeText
    unlockFiatText: page.controller.unlockFiatText
    unlockContext: page.controller.unlockContext
    onCountTapped: page.controller.countAction()
    onTabChosen: index => page.controller.updateSelectIndex(index)
    onUnlockAgreed: row => page.controller.appLockAction(row)
    onUnlockConfirmed: page.controller.applyLock()

    Connections {
        target: page.controller
        function onUnlockSheetRequested() { page.showUnlockSheet() }
    }

    Repeater {
        model: 2
        delegate: FamilyTab {
            required property int index
            anchors.fill: parent
            kind: index
            controller: page.controller
            visible: page.tabIndex === index
            onUnlock: row => page.askUnlock(row)
        }
    }
}
