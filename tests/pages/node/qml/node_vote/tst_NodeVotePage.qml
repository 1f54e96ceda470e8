import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The vote as a user casts it: the coin chosen in its menu, a candidate
// picked, the votes typed (only digits and one point stay), submit asks the
// password and lands on the result page, whose Escape returns to the form.
TestCase {
    id: test
    name: "NodeVotePage"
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

    function pick(menu, row) {
        mouseClick(menu)
        tryVerify(() => menu.menuLayer !== null)
        let item = null
        tryVerify(() => (item = findChild(menu.menuLayer, "voteRow" + row)) !== null)
        mouseClick(item)
        tryVerify(() => menu.menuLayer === null)
    }

    function loaded(c) {
        return c.isBalanceLoaded && c.isCandidatesLoaded && c.isMaxVotesLoaded && c.isCheckTimeLoaded
    }

    function test_voteMainPath() {
        verify(Navigator.replaceAll("/nodeVoting"))
        Waits.stageStill(test)
        const page = Navigator.topPage()
        const c = page.controller
        tryVerify(() => loaded(c), 10000)
        verify(!findChild(page, "submitButton").enabled)

        pick(findChild(page, "coinMenu"), 1)
        compare(c.selectedCoin, "DRAV")
        compare(findChild(findChild(page, "coinField"), "input").text, "DRAV")
        tryVerify(() => loaded(c), 10000)
        compare(findChild(page, "balanceText").text, "50.0000 DRAV")

        const candidates = findChild(page, "candidateMenu")
        pick(candidates, 0)
        compare(c.selectedCandidate, c.candidateAddresses[0])
        verify(findChild(page, "candidateText").text.length > 0)

        const amount = findChild(findChild(page, "amountField"), "input")
        amount.forceActiveFocus()
        for (const key of "3.x")
            keyClick(key)
        compare(amount.text, "3.")
        tap("submitButton")   // "3." is no whole number
        tryCompare(toasts, "count", 1)
        amount.forceActiveFocus()
        amount.cursorPosition = amount.text.length
        keyClick(Qt.Key_Backspace)
        compare(c.amountText, "3")

        tap("submitButton")
        let dialog = null
        tryVerify(() => (dialog = findChild(Navigator.topPage(), "passwordInput")) !== null, 15000)
        tryVerify(() => dialog.field.activeFocus)
        for (const key of testPassword)
            keyClick(key)
        mouseClick(findChild(Navigator.topPage(), "rightButton"))
        tryCompare(Navigator, "current", "/successSend", 20000)

        // The result page says Back, and Escape leads back to the form as
        // a click on Back does.
        compare(find("continueButton").text, Tr.t("back"))
        Waits.stageStill(test)
        keyClick(Qt.Key_Escape)
        tryCompare(Navigator, "current", "/nodeVoting", 10000)
    }
}
