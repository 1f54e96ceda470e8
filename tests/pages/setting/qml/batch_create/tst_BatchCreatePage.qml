import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// A batch typed into its form as a user does (a repeat that differs is
// flagged, the quantity takes only digits), made, and its words page lists
// the wallets and offers the copy once the safety box is ticked.
TestCase {
    id: test
    name: "BatchCreatePage"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    property var stage: null

    function init() {
        stage = createTemporaryObject(stageComponent, test.Window.window.contentItem)
        Navigator.replaceAll("/mainHome")
    }

    function still() {
        tryVerify(() => !findChild(stage, "transitionShield").enabled, 3000, "the stage stands still")
    }

    function find(name, within) {
        let target = null
        tryVerify(() => {
            target = findChild(within || Navigator.topPage(), name)
            return target !== null && target.visible
        }, 3000, name)
        return target
    }

    function tap(name, within) {
        const target = find(name, within)
        still()
        mouseClick(target)
        Waits.tapAnswered(test, target)
    }

    function typeInto(fieldName, text) {
        const input = findChild(find(fieldName), "input")
        still()
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }

    function test_batchCreateByTyping() {
        verify(Navigator.push("/batchCreate"))
        const form = Navigator.topPage().controller
        typeInto("nameField", "Crew")
        typeInto("pwdField", "Batch-pass1")
        typeInto("pwdRepeatField", "Batch-pass2")
        verify(find("pwdRepeatError").visible)   // the two differ
        verify(!find("createButton").enabled)
        typeInto("pwdRepeatField", "Batch-pass1")
        typeInto("numField", "101")   // the range is told under the field
        compare(find("numError").text, Tr.t("batch_quantity_range"))
        verify(!find("createButton").enabled)
        typeInto("numField", "3x")   // only digits get in
        compare(findChild(find("numField"), "input").text, "3")
        verify(!findChild(Navigator.topPage(), "numError").visible)
        verify(find("createButton").enabled)
        tap("createButton")
        tryCompare(Navigator, "current", "/batchCreateConfirm", 20000)

        const words = Navigator.topPage().controller
        compare(words.walletCount, 3)
        tryCompare(find("walletList"), "count", 3)
        verify(!find("copyButton").enabled)   // not before the box is ticked
        tap("safetyRow")
        verify(find("copyButton").enabled)
    }
}
