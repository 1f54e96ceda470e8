import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The send road with the keyboard only: Tab walks the send page in reading
// order and then the password dialog, never the page behind it; Enter
// presses the focused button and submits the dialog; the result page opens.
TestCase {
    id: test
    name: "SendKeyboard"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    function init() {
        createTemporaryObject(stageComponent, test.Window.window.contentItem)
    }

    function focused() {
        return test.Window.window.activeFocusItem
    }

    function inside(item, root) {
        for (let at = item; at; at = at.parent) {
            if (at === root)
                return true
        }
        return false
    }

    // Tab once; the item that now has the focus.
    function tab() {
        keyClick(Qt.Key_Tab)
        return focused()
    }

    function typeKeys(text) {
        for (const c of text)
            keyClick(c)
    }

    function test_sendWithTheKeyboard() {
        verify(Navigator.replaceAll("/walletSend", {tokenId: 1, symbol: "TOVC"}))
        Waits.stageStill(test)
        const page = Navigator.topPage()
        tryVerify(() => page.controller.feeLoaded && page.controller.balanceText !== "--", 10000)

        const address = findChild(findChild(page, "addressField"), "input")
        const amount = findChild(page, "amountField")
        const remark = findChild(findChild(page, "remarkField"), "input")
        const next = findChild(page, "nextButton")

        // The keyboard starts on the receiver, the form's first field.
        tryVerify(() => focused() === address, 3000, "the receiver has the focus")
        // Reading order: back, address book, receiver, its scan, amount, send all, remark.
        keyClick(Qt.Key_Backtab)
        keyClick(Qt.Key_Backtab)
        compare(focused(), findChild(page, "backButton"))
        verify(findChild(findChild(page, "backButton"), "focusRing").visible)
        compare(tab(), findChild(page, "addressBookButton"))
        compare(tab(), address)
        typeKeys(testReceiver)
        compare(tab(), findChild(findChild(page, "addressField"), "scan"))
        compare(tab(), amount)
        typeKeys("1.5")
        compare(tab(), findChild(page, "sendAllButton"))
        compare(tab(), remark)
        typeKeys("lunch")
        tryVerify(() => page.controller.isNextEnabled, 5000)
        compare(tab(), next)
        verify(findChild(next, "focusRing").visible)

        // Enter on the focused button opens the sheet; Tab stays in it.
        keyClick(Qt.Key_Return)
        let sheet = null
        tryVerify(() => (sheet = Navigator.topPage()) !== page && findChild(sheet, "confirmSheet") !== null)
        Waits.stageStill(test)
        const complete = findChild(sheet, "completeButton")
        for (let i = 0; i < 4 && focused() !== complete; ++i)
            verify(inside(tab(), sheet), "Tab left the sheet")
        compare(focused(), complete)

        // Enter there asks for the password: the field has the focus, Tab
        // cycles inside the dialog, Enter in the field submits it.
        keyClick(Qt.Key_Return)
        let dialog = null
        tryVerify(() => (dialog = Navigator.topPage()) !== null && findChild(dialog, "passwordInput") !== null, 5000)
        const field = findChild(findChild(dialog, "passwordInput"), "input")
        tryVerify(() => focused() === field)
        typeKeys(testPassword)
        const seen = []
        for (let i = 0; i < 8; ++i) {
            const item = tab()
            verify(inside(item, dialog), "Tab reached the page behind the dialog: " + item)
            seen.push(item)
            if (item === field)
                break
        }
        compare(seen[seen.length - 1], field, "Tab comes back round to the field")
        verify(seen.indexOf(findChild(dialog, "rightButton")) > seen.indexOf(findChild(dialog, "leftButton")))
        keyClick(Qt.Key_Return)
        tryVerify(() => Navigator.current === "/successSend", 20000)
    }

    // Escape leaves a page that has a way back and closes a dialog.
    function test_escapeLeaves() {
        verify(Navigator.replaceAll("/mainHome"))
        verify(Navigator.push("/walletSend", {tokenId: 1, symbol: "TOVC"}))
        Waits.stageStill(test)
        Dialogs.show("WalletCommonDialog", {title: "Done"})
        Waits.stageStill(test)
        keyClick(Qt.Key_Escape)
        Waits.stageStill(test)
        compare(Navigator.current, "/walletSend")
        keyClick(Qt.Key_Escape)
        Waits.stageStill(test)
        compare(Navigator.current, "/mainHome")
    }
}
