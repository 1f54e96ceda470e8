import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell

// The bridge's dialogs as the user meets them: the transfer dialog names the
// instance the page chose, copies its payer address on a tap, and shows the
// page's note whole in a box that scrolls and copies on a tap. Every one
// takes no answer from a click or a key on its way as it came over the page.
TestCase {
    id: test
    name: "BridgeDialogs"
    when: windowShown

    property var root: null
    readonly property string payer: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr"

    Component {
        id: rootComponent
        Main {}
    }

    SignalSpy {
        id: toasts
        target: ToastUtil
        signalName: "toastRequested"
    }

    // Reads the clipboard through a field of the test's own.
    TextInput { id: clipboardReader; visible: false }

    function clipboardText() {
        clipboardReader.text = ""
        clipboardReader.paste()
        return clipboardReader.text
    }

    function init() {
        root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        verify(Navigator.replaceAll("/WelcomePage"))
        toasts.clear()
    }

    function open(properties) {
        const dialog = Dialogs.show("BridgeTransferDialog", properties, () => {})
        verify(dialog !== null)
        waitForRendering(dialog)
        tryVerify(() => !findChild(root, "transitionShield").enabled, 3000, "the stage stands still")
        tryVerify(() => dialog.armed !== false, 5000, "the dialog takes presses")
        return dialog
    }

    function transfer(context, instanceName) {
        return {origin: "https://swap.example:443", amountText: "1.5", tokenName: "TOVC",
                toAddress: "N3hPq8LmTz2XwYvK4sRuB9cHaEfGjN1pQa", walletAddress: test.payer,
                instanceName: instanceName, instanceId: 7, feeText: "0.001 TOVC", fiatFeeText: "$ 0.1",
                txContext: context}
    }

    // What each dialog answered.
    property var answers: []

    function openAsked(type, properties) {
        answers = []
        // A prompt of the browser's answers through its actions; its close says nothing.
        const dialog = Dialogs.show(type, properties, result => {
            if (result !== undefined)
                test.answers.push(result)
        })
        verify(dialog !== null, type)
        waitForRendering(dialog)
        tryVerify(() => !findChild(root, "transitionShield").enabled, 3000, "the stage stands still")
        return dialog
    }

    // The dialogs a page's request puts before the user, and the button
    // that says yes in each: the bridge's, and a prompt of the browser's
    // (a link to open outside, as WebViewPage raises it).
    function pageDialogs() {
        const origin = "https://swap.example:443"
        return [
            {tag: "connect", type: "BridgeConnectDialog", needsCheck: false, yes: "rightButton",
             properties: {origin: origin, website: "Swap", walletName: "Main", walletAddress: test.payer}},
            {tag: "transfer", type: "BridgeTransferDialog", needsCheck: false, yes: "rightButton",
             properties: transfer("c", "TOVC")},
            {tag: "make a wallet", type: "BridgeWalletDialog", needsCheck: true, yes: "rightButton",
             properties: {origin: origin, walletName: "Page wallet"}},
            {tag: "restore a wallet", type: "BridgeWalletDialog", needsCheck: true, yes: "rightButton",
             properties: {origin: origin, walletName: "Page wallet", restore: true}},
            {tag: "a prompt of the browser's", type: "TovAlertDialog", needsCheck: false, yes: "confirmButton",
             properties: {title: "Open outside", message: origin + " asks to open https://elsewhere.example",
                          cancelText: "Cancel", confirmText: "Open", isNormalType: true, askedByPage: true,
                          confirmAction: () => test.answers.push(true), cancelAction: () => test.answers.push(false)}}
        ]
    }

    // Clicks where the yes button stands, every 150 ms for three times the
    // wait before the dialog takes a press: a user clicking on at a game
    // of the page's. None is taken while the dialog waits (each one makes
    // it wait again); one the machine delayed past the wait ends the run.
    function test_aRunOfClicksIsNotTaken_data() { return pageDialogs() }

    function test_aRunOfClicksIsNotTaken(data) {
        const dialog = openAsked(data.type, data.properties)
        const yes = findChild(dialog, data.yes)
        const end = Date.now() + 3 * Dialogs.pageArmingMs
        let refused = 0
        while (Date.now() < end && dialog.armed === false) {
            mouseClick(yes)
            compare(answers, [], "a click before the dialog could be read answered it")
            ++refused
            wait(150)
        }
        verify(refused > 0, "the dialog took presses at once")
        compare(answers, [])
        verify(Dialogs.isOpen(dialog))
        dialog.close(false)
    }

    // A press begun before the dialog takes presses is not taken, wherever
    // it is released: one on the card, or one held on the page since
    // before the dialog came (a game's "hold to charge"). While a press is
    // held the dialog takes none, however long; let go, it waits again
    // from then. A press after that is taken.
    function test_aPressBegunEarlyIsNotTaken_data() {
        let rows = []
        for (const row of pageDialogs()) {
            rows.push(Object.assign({}, row, {tag: row.tag + ", pressed on the dialog", onPage: false}))
            rows.push(Object.assign({}, row, {tag: row.tag + ", held on the page", onPage: true}))
        }
        return rows
    }

    function test_aPressBegunEarlyIsNotTaken(data) {
        if (data.onPage)
            mousePress(root, 10, 10)
        const dialog = openAsked(data.type, data.properties)
        const yes = findChild(dialog, data.yes)
        verify(dialog.armed === false, "the dialog took presses at once")
        if (!data.onPage)
            mousePress(yes)
        wait(3 * Dialogs.pageArmingMs)
        verify(dialog.armed === false, "the dialog took presses while one was held")
        if (data.onPage)
            mouseRelease(root, 10, 10)
        else
            mouseRelease(yes)
        verify(dialog.armed === false, "the dialog took presses as the held one was let go")
        tryVerify(() => dialog.armed, 5000, "the dialog never takes a press")
        compare(answers, [])
        if (data.needsCheck)
            mouseClick(findChild(dialog, "consentCheck"))
        mouseClick(yes)
        tryCompare(test, "answers", [true])
    }

    // Enter meant for the page's field, before and after the dialog takes
    // keys, answers nothing: only a button the keyboard was put on does.
    function test_enterAnswersOnlyFromTheButton_data() { return pageDialogs() }

    function test_enterAnswersOnlyFromTheButton(data) {
        const dialog = openAsked(data.type, data.properties)
        const yes = findChild(dialog, data.yes)
        const end = Date.now() + 2 * Dialogs.pageArmingMs
        while (Date.now() < end) {
            keyClick(Qt.Key_Return)
            compare(answers, [], "an Enter answered the dialog")
            wait(250)
        }
        tryVerify(() => dialog.armed, 5000, "the dialog never takes a key")
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Enter)
        wait(50)
        compare(answers, [])
        verify(Dialogs.isOpen(dialog))
        for (let i = 0; i < 12 && !yes.activeFocus; ++i) {
            if (data.needsCheck && findChild(dialog, "consentCheck").activeFocus)
                keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Tab)
        }
        verify(yes.activeFocus, "Tab does not reach the yes button")
        keyClick(Qt.Key_Return)
        tryCompare(test, "answers", [true])
    }

    // An armed dialog that another route covers, and that stands again once
    // it goes, waits again before it takes a press: a press at once is not
    // taken; one after the wait is.
    function test_aDialogCoveredWaitsAgain_data() { return pageDialogs().filter(row => !row.needsCheck) }

    function test_aDialogCoveredWaitsAgain(data) {
        const dialog = openAsked(data.type, data.properties)
        const yes = findChild(dialog, data.yes)
        tryVerify(() => dialog.armed, 5000, "the dialog never takes a press")
        const cover = Dialogs.show("TovAlertDialog", {title: "Over it", message: "", cancelText: "Cancel",
                                                      confirmText: "OK", isNormalType: true}, () => {})
        verify(cover !== null)
        tryVerify(() => !dialog.standing, 3000, "the dialog under another still stands")
        verify(dialog.armed === false, "a dialog under another takes presses")
        cover.close(undefined)
        tryVerify(() => dialog.standing, 3000, "the dialog does not stand again")
        verify(dialog.armed === false, "the dialog took presses at once as it stood again")
        mouseClick(yes)
        wait(50)
        compare(answers, [], "a press at once answered the dialog as it stood again")
        verify(Dialogs.isOpen(dialog))
        tryVerify(() => dialog.armed, 5000, "the dialog never takes a press again")
        mouseClick(yes)
        tryCompare(test, "answers", [true])
    }

    // A wallet made or restored for a page asks for the check as well as
    // OK: OK alone, however late, does nothing.
    function test_pageWalletAsksForTheCheck_data() { return pageDialogs().filter(row => row.needsCheck) }

    function test_pageWalletAsksForTheCheck(data) {
        const dialog = openAsked(data.type, data.properties)
        const yes = findChild(dialog, data.yes)
        const check = findChild(dialog, "consentCheck")
        verify(check !== null && check.visible, "no check")
        tryVerify(() => dialog.armed, 5000, "the dialog never takes a press")
        mouseClick(yes)
        wait(50)
        compare(answers, [])
        verify(!yes.enabled)
        mouseClick(check)
        verify(check.checked)
        verify(yes.enabled)
        mouseClick(yes)
        tryCompare(test, "answers", [true])
    }

    function test_instanceShown_data() {
        return [{tag: "by name", name: "Muvo", shown: "Muvo (7)"}, {tag: "id alone", name: "", shown: "7"}]
    }

    function test_instanceShown(data) {
        const dialog = open(transfer("c", data.name))
        compare(findChild(findChild(dialog, "instance"), "value").text, data.shown)
        dialog.close(false)
    }

    // The same transfer kept from before is named above the details, or
    // nothing is there at all.
    function test_earlierTransferNamed_data() {
        return [{tag: "kept", note: "The same transfer was sent before: 0xabc, 2 minutes ago.", shown: true},
                {tag: "none", note: "", shown: false}]
    }

    function test_earlierTransferNamed(data) {
        const properties = transfer("c", "TOVC")
        properties.earlierHash = data.shown ? "0xabc" : ""
        properties.earlierNote = data.note
        const dialog = open(properties)
        const earlier = findChild(dialog, "earlier")
        compare(earlier.visible, data.shown)
        compare(earlier.text, data.note)
        if (data.shown)
            verify(earlier.height > 0 && earlier.width > 0)
        dialog.close(false)
    }

    function test_payerCopiesOnTap() {
        const dialog = open(transfer("c", "TOVC"))
        mouseClick(findChild(dialog, "payer"))
        tryCompare(toasts, "count", 1)
        compare(clipboardText(), test.payer)
        dialog.close(false)
    }

    function test_longContextScrollsAndCopies() {
        const context = "order-7;".repeat(300) + "end"
        const dialog = open(transfer(context, "TOVC"))
        const box = findChild(dialog, "contextBox")
        compare(findChild(dialog, "context").text, context)   // whole, never cut
        verify(box.contentHeight > box.height)
        const bottom = box.contentHeight - box.height
        mouseDrag(box, box.width / 2, box.height - 5, 0, -(box.height - 10))
        tryVerify(() => box.contentY > 0 && box.contentY <= bottom, 3000, "the box scrolled")
        mouseClick(box, box.width / 2, box.height / 2)
        tryCompare(toasts, "count", 1)
        compare(clipboardText(), context)
        dialog.close(false)
    }
}
