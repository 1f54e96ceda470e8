import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell

// The bridge's transfer dialog as the user meets it: the instance the page
// chose, a payer address that copies on a tap, and the page's note whole in
// a box that scrolls and copies on a tap.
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
        return dialog
    }

    function transfer(context, instanceName) {
        return {origin: "https://swap.example:443", amountText: "1.5", tokenName: "TOVC",
                toAddress: "N3hPq8LmTz2XwYvK4sRuB9cHaEfGjN1pQa", walletAddress: test.payer,
                instanceName: instanceName, instanceId: 7, feeText: "0.001 TOVC", fiatFeeText: "$ 0.1",
                txContext: context}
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
        properties.earlierStanding = data.shown ? "taken" : ""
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
