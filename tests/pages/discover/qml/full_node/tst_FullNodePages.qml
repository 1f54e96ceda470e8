import QtQuick
import QtTest
import Corvid.Discover
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The full-node application as a user walks it: a kind picked from the
// menu, the first payment, the wait for it, the second payment without a
// referrer, the activation and the success page; what a step's state line
// tells a reader.
TestCase {
    id: test
    name: "FullNodePages"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    Component {
        id: stateComponent
        FullNodePaymentState {}
    }

    function init() {
        createTemporaryObject(stageComponent, test.Window.window.contentItem)
    }

    function pageAt(route) {
        tryCompare(Navigator, "current", route, 20000)
        Waits.stageStill(test)
        return Navigator.topPage()
    }

    function confirmPassword() {
        let dialog = null
        tryVerify(() => (dialog = findChild(Navigator.topPage(), "passwordInput")) !== null, 5000)
        tryVerify(() => dialog.field.activeFocus)
        for (const c of testPassword)
            keyClick(c)
        mouseClick(findChild(Navigator.topPage(), "rightButton"))
    }

    function pressWhenEnabled(page, name) {
        const button = findChild(page, name)
        tryVerify(() => button.enabled, 10000)
        wait(300)   // apart from the last tap
        mouseClick(button)
    }

    function test_mainPath() {
        verify(Navigator.replaceAll("/applyFullNodeFirst"))
        let page = pageAt("/applyFullNodeFirst")
        tryCompare(findChild(findChild(page, "indexBox"), "input"), "text", "101", 10000)
        const menu = findChild(page, "kindMenu")
        mouseClick(menu)
        tryVerify(() => menu.menuLayer !== null)
        let row = null
        tryVerify(() => (row = findChild(menu.menuLayer, "voteRow1")) !== null)
        mouseClick(row)
        compare(findChild(findChild(page, "kindField"), "input").text, "Pellam Node\uFF1ANIXO+TOVC")
        tryCompare(findChild(findChild(page, "indexBox"), "input"), "text", "12", 10000)
        pressWhenEnabled(page, "nextButton")

        page = pageAt("/applyFullNodeSecond")
        tryCompare(page.controller, "requiredText", "1.0 NIXO", 10000)
        pressWhenEnabled(page, "nextButton")
        confirmPassword()

        page = pageAt("/applyFullNodeThird")
        verify(!findChild(page, "nextButton").enabled)
        verify(testChain.settle())
        tryCompare(page.controller, "checkStatus", 1, 10000)
        pressWhenEnabled(page, "nextButton")

        page = pageAt("/applyFullNodeFour")
        tryCompare(page.controller, "requiredText", "20.0000 TOVC", 10000)
        mouseClick(findChild(page, "checkToggle"))
        verify(!page.controller.isSaltBoxSelected)
        verify(!findChild(page, "referrerField").visible)
        pressWhenEnabled(page, "nextButton")
        confirmPassword()

        page = pageAt("/applyFullNodeFifth")
        verify(testChain.settle())
        tryVerify(() => page.controller.gasLoaded, 10000)
        pressWhenEnabled(page, "activateButton")
        confirmPassword()
        tryVerify(() => testChain.settle() && Navigator.current === "/applyFullNodeSuccess", 20000)

        page = pageAt("/applyFullNodeSuccess")
        mouseClick(findChild(page, "okButton"))
        tryCompare(Navigator, "current", "/applyFullNodeFirst", 10000)
    }

    // Each change is told once, with its value, never the bare label; a
    // lost answer looked up is said to be checked, not on its way.
    function test_stateLineToldWithItsValue() {
        const line = createTemporaryObject(stateComponent, test)
        const told = []
        line.heardChanged.connect(() => told.push(line.heard))
        compare(line.heard, "")
        line.pending = true
        line.checking = true
        line.checking = false
        line.pending = false
        line.paid = true
        const label = Tr.t("status")
        compare(told, [label + Tr.t("full_node_on_its_way"), label + Tr.t("full_node_checking"),
                       label + Tr.t("full_node_on_its_way"), "", label + Tr.t("has_paid")])
        compare(line.text, label + Tr.t("has_paid"))
    }
}
