import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The networks by taps on the real pages: the general settings open the
// list, a network is added through the form, made active by a tap on its
// card (the frame moves), and deleted after the question.
TestCase {
    id: test
    name: "NetworkPages"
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

    function cleanup() {
        Navigator.replaceAll("/mainHome")
        Waits.stageStill(test)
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
        for (const c of text)
            keyClick(c)
    }

    function test_addSwitchAndDelete() {
        verify(Navigator.push("/generalSetting"))
        tap("networkRow")
        tryCompare(Navigator, "current", "/network")
        const list = Navigator.topPage()
        tryVerify(() => list.controller.networkList.count === 2)

        tap("addButton")
        tryCompare(Navigator, "current", "/addNetwork")
        typeInto("nameField", "Lab")
        typeInto("scanField", "scan.lab")
        verify(find("scanFieldError").visible)   // no scheme: told at once
        typeInto("scanField", "http://127.0.0.1:9")
        verify(!findChild(Navigator.topPage(), "scanFieldError").visible)
        typeInto("nodeField", "http://127.0.0.1:9/")
        tap("saveButton")
        tryCompare(Navigator, "current", "/network")
        tryVerify(() => list.controller.networkList.count === 3)

        const lab = find("networkCard2", list)
        tap("switchArea", lab)
        tryVerify(() => lab.border.width > 0)
        verify(find("networkCard0", list).border.width === 0)
        tap("switchArea", find("networkCard0", list))   // back to the main network
        tryVerify(() => lab.border.width === 0)

        tap("openButton", lab)
        tryCompare(Navigator, "current", "/addNetwork")
        compare(findChild(find("nodeField"), "input").text, "http://127.0.0.1:9")
        tap("deleteButton")
        tryVerify(() => findChild(Navigator.topPage(), "confirmButton") !== null)
        tap("confirmButton")
        tryCompare(Navigator, "current", "/network")
        tryVerify(() => list.controller.networkList.count === 2)
    }
}
