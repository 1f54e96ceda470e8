import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The cross-instance page as a user walks it: the from side loads from the
// current instance, the to instance is picked from its menu, the amount is
// typed (only its leading number stays) or sent whole, and submit asks the
// password and lands on the result page.
TestCase {
    id: test
    name: "CrossNodePage"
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
    }

    function typeInto(item, text) {
        item.forceActiveFocus()
        for (const c of text)
            keyClick(c)
    }

    function openPage() {
        verify(Navigator.replaceAll("/crossNode"))
        Waits.stageStill(test)
        const page = Navigator.topPage()
        tryVerify(() => page.controller.gasLoaded && page.controller.comeTokenName === "TOVC", 10000)
        return page
    }

    function pick(page, pickerName, row) {
        const picker = findChild(page, pickerName)
        // Apart from the last tap, so the two are not one double click.
        wait(500)
        mouseClick(picker)
        verify(picker.controller.showing)
        tryVerify(() => picker.menuLayer !== null)
        let item = null
        tryVerify(() => (item = findChild(picker.menuLayer, "crossRow" + row)) !== null)
        mouseClick(item)
        verify(!picker.controller.showing)
        verify(picker.menuLayer === null)
    }

    function test_mainPath() {
        const page = openPage()
        const c = page.controller
        compare(findChild(findChild(page, "comeLeftPicker"), "pickerBox").text, "TOVC")
        compare(findChild(page, "gasText").text, "0.001000000 TOVC")
        verify(!findChild(page, "gasPlaceholder").visible)
        const submit = findChild(page, "submitButton")
        verify(!submit.enabled)

        // The placeholder of the to-token menu only closes it.
        pick(page, "targetRightPicker", 0)
        compare(c.tfCtrlTargetRight, "")

        pick(page, "targetLeftPicker", 0)   // the from instance is not offered
        compare(c.tfCtrlTargetLeft, "MUVO")
        compare(c.targetInstanceId, "2")
        tryCompare(findChild(findChild(page, "targetRightPicker"), "pickerBox"), "text", "TOVC:1.0000")

        const amount = findChild(findChild(page, "amountField"), "input")
        typeInto(amount, "2.5.x")
        compare(amount.text, "2.5")
        compare(c.tfCtrlCrossNum, "2.5")
        compare(findChild(page, "amountSuffix").text, "TOVC")
        verify(submit.enabled)

        mouseClick(findChild(page, "sendAllChip"))
        tryCompare(amount, "text", "9.99900000")
        amount.selectAll()
        typeInto(amount, "1.25")
        compare(c.tfCtrlCrossNum, "1.25")

        mouseClick(submit)
        let dialog = null
        tryVerify(() => (dialog = findChild(Navigator.topPage(), "passwordInput")) !== null, 5000)
        tryVerify(() => dialog.field.activeFocus)
        typeInto(dialog.field, testPassword)
        mouseClick(findChild(Navigator.topPage(), "rightButton"))
        tryCompare(Navigator, "current", "/successSend", 20000)
    }

    // The to menu never offers the from instance; choosing the chosen
    // target as the from instance empties the to side and disables submit.
    function test_fromInstanceIsNoTarget() {
        const page = openPage()
        const c = page.controller
        compare(c.targetInstanceList.rowCount(), 1)
        pick(page, "targetLeftPicker", 0)
        compare(c.tfCtrlTargetLeft, "MUVO")
        typeInto(findChild(findChild(page, "amountField"), "input"), "1")
        verify(findChild(page, "submitButton").enabled)

        pick(page, "comeLeftPicker", 1)
        compare(c.tfCtrlComeLeft, "MUVO")
        compare(findChild(findChild(page, "targetLeftPicker"), "pickerBox").text, "")
        verify(!findChild(page, "submitButton").enabled)
        pick(page, "targetLeftPicker", 0)
        compare(c.tfCtrlTargetLeft, "TOVC")
        compare(toasts.count, 0)
    }
}
