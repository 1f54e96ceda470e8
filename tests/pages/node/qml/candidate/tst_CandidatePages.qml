import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The candidacy and node-list pages as a user walks them: "apply" asks the
// password and lands on the result page; back on the form, "My
// application" shows the wallet's candidacy, whose address a tap copies;
// the node list shows each kind's servers and loads the next page at the
// end of a long tab.
TestCase {
    id: test
    name: "CandidatePages"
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

    function test_1_applyThenMyApplication() {
        verify(Navigator.replaceAll("/candidateApply"))
        Waits.stageStill(test)
        const page = Navigator.topPage()
        tryVerify(() => page.controller.isBalanceLoaded && page.controller.isGasLoaded, 10000)
        compare(find("balanceText").text, "10002.0000 TOVC")
        compare(find("pledgeField").text, "10000")

        tap("applyButton")
        let dialog = null
        tryVerify(() => (dialog = findChild(Navigator.topPage(), "passwordInput")) !== null, 15000)
        tryVerify(() => dialog.field.activeFocus)
        typeInto(dialog.field, testPassword)
        mouseClick(findChild(Navigator.topPage(), "rightButton"))
        tryCompare(Navigator, "current", "/successSend", 20000)
        chain.settle()

        tap("continueButton")
        tryCompare(Navigator, "current", "/candidateApply", 10000)
        tryCompare(find("balanceText"), "text", "1.9990 TOVC", 10000)

        tap("myApplyButton")
        tryCompare(Navigator, "current", "/myApplication", 10000)
        const mine = Navigator.topPage()
        tryVerify(() => mine.controller.loaded, 10000)
        find("applyRowsCard")
        tap("applyValue0")
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], Tr.t("copy_to_clipboard"))

        // Back on the form, balance and fee are read again.
        Navigator.back()
        tryCompare(Navigator, "current", "/candidateApply", 10000)
        tryVerify(() => page.controller.isBalanceLoaded, 10000)
    }

    function test_2_nodeListTabsAndPaging() {
        verify(Navigator.replaceAll("/nodeList"))
        Waits.stageStill(test)
        const page = Navigator.topPage()
        const c = page.controller
        tryVerify(() => c.tab(0).loaded && c.tab(3).loaded, 10000)
        const first = find("serverList0")
        compare(first.count, 2)

        // The fourth tab, chosen from the keyboard (the strip scrolls it
        // into view).
        const bar = find("tabBar")
        const fourth = findChild(bar, "tab3")
        verify(fourth)
        fourth.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryCompare(c, "selectIndex", 3)
        const list = find("serverList3")
        compare(list.count, 20)
        verify(!c.tab(3).noMore)

        // At the list's end the next page comes and is the last.
        list.positionViewAtEnd()
        tryCompare(list, "count", 25, 10000)
        tryVerify(() => c.tab(3).noMore)
        verify(!first.visible)
    }
}
