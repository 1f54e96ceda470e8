import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../qml/Waits.js" as Waits

// The free lock as a user walks it: the amount typed (only its leading
// number stays), a period picked, "confirm lock" opens the sheet, its
// confirm asks the password and lands on the result page; leaving it opens
// the lock lists with the new lock, whose "Statistics" opens the totals.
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
        tryVerify(() => history.controller.myLocks.loaded, 10000)

        tap("countButton")
        tryCompare(Navigator, "current", "/lockTotal", 10000)
        const total = Navigator.topPage()
        tryVerify(() => total.controller.isLoaded, 10000)
        verify(find("recordTotal").text.length > 0)
    }
}
