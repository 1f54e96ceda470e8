import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../qml/Waits.js" as Waits

// The free lock as a user walks it: the amount typed (only its leading
// number stays), a period picked, "confirm lock" opens the sheet, its
// confirm asks the password and lands on the result page; leaving it opens
// the lock lists while the lock waits for its block: the empty list, pulled
// down once the lock settled, shows it; "Statistics" opens the totals. A
// list whose first load failed offers a retry instead of loading rows.
TestCase {
    id: test
    name: "LockPages"
    when: windowShown
    width: 406
    height: 884

    SignalSpy {
        id: toasts
        target: ToastUtil
        signalName: "toastRequested"
    }

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    function init() {
        createTemporaryObject(stageComponent, test.Window.window.contentItem)
        toasts.clear()
    }

    function typeInto(item, text) {
        item.forceActiveFocus()
        for (const c of text)
            keyClick(c)
    }

    function find(name, timeout) {
        let target = null
        tryVerify(() => (target = findChild(Navigator.topPage(), name)) !== null && target.visible, timeout || 15000, name)
        return target
    }

    function tap(name) {
        const target = find(name)
        Waits.stageStill(test)
        mouseClick(target)
        Waits.tapAnswered(test, target)
    }

    function pullDown(list) {
        Waits.stageStill(test)
        mouseDrag(list, list.width / 2, 40, 0, 250, Qt.LeftButton, Qt.NoModifier, 20)
    }

    function test_failedLoadOffersARetry() {
        testChain.fail("freelock.getAccountLockList", 1)
        verify(Navigator.replaceAll("/lockHistory"))
        Waits.stageStill(test)
        const history = Navigator.topPage()
        find("retryButton0")
        verify(!findChild(history, "loadingRows0").visible)   // no rows shimmer for ever
        verify(!history.controller.myLocks.loaded)
        tap("retryButton0")
        tryVerify(() => history.controller.myLocks.loaded, 10000)
        verify(!findChild(history, "retryButton0").visible)
        verify(findChild(history, "lockList0").count > 0 || findChild(history, "emptyView0").visible)
    }

    function test_lockMainPath() {
        verify(Navigator.replaceAll("/lockPosition"))
        Waits.stageStill(test)
        const page = Navigator.topPage()
        const c = page.controller
        tryVerify(() => c.isGasLoaded && c.isBalanceLoaded, 10000)
        compare(findChild(findChild(page, "gasText"), "value").text, "0.001000000 TOVC")

        // An empty amount is refused with the hint.
        tap("confirmLockButton")
        compare(toasts.count, 1)

        const amount = findChild(findChild(page, "amountField"), "input")
        typeInto(amount, "3.5.x")
        compare(amount.text, "3.5")

        const period = findChild(page, "periodMenu")
        period.pick(period.items[1])
        compare(c.selectedLockDay, 90)

        tap("confirmLockButton")
        const sheet = find("lockConfirmSheet")
        compare(findChild(Navigator.topPage(), "sheetAmount").text, "3.5000 TOVC")
        tap("sheetConfirm")   // once the sheet has slid in, as a user taps it
        let dialog = null
        tryVerify(() => (dialog = findChild(Navigator.topPage(), "passwordInput")) !== null, 15000)
        tryVerify(() => dialog.field.activeFocus)
        typeInto(dialog.field, testPassword)
        mouseClick(findChild(Navigator.topPage(), "rightButton"))
        tryCompare(Navigator, "current", "/successSend", 20000)

        tap("continueButton")
        tryCompare(Navigator, "current", "/lockHistory", 10000)
        const history = Navigator.topPage()
        const mine = history.controller.myLocks
        tryVerify(() => mine.loaded && !mine.refreshing, 10000)
        compare(mine.rows.count, 0)      // the lock waits for its block
        find("emptyView0")

        testChain.settle()
        pullDown(find("lockList0"))
        tryCompare(mine.rows, "count", 1, 10000)
        verify(!findChild(history, "emptyView0").visible)
        tryVerify(() => !findChild(history, "refreshHeader0").refreshing, 5000, "the indicator ends")

        tap("countButton")
        tryCompare(Navigator, "current", "/lockTotal", 10000)
        const total = Navigator.topPage()
        tryVerify(() => total.controller.isLoaded, 10000)
        verify(find("recordTotal").text.length > 0)
    }
}
