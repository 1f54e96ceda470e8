import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../qml/Waits.js" as Waits

// The consensus family as a user walks it: "confirm join" opens the sheet,
// its confirm asks the password and lands on the result page, leaving it
// opens the list while the join waits for its block: the empty list, pulled
// down once the join settled, shows the new membership, and "Statistics"
// shows its votes in DRAV; a member of 365 days leaves from its own card.
// A list whose first load failed offers a retry instead of loading rows.
TestCase {
    id: test
    name: "FamilyPages"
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

    function givePassword() {
        let dialog = null
        tryVerify(() => (dialog = findChild(Navigator.topPage(), "passwordInput")) !== null, 15000)
        tryVerify(() => dialog.field.activeFocus)
        typeInto(dialog.field, testPassword)
        mouseClick(findChild(Navigator.topPage(), "rightButton"))
    }

    function test_joinMainPath() {
        verify(familyWorld.arrange(1000, -1))
        verify(Navigator.replaceAll("/chainHomology"))
        Waits.stageStill(test)
        const c = Navigator.topPage().controller
        tryVerify(() => c.isGasLoaded, 10000)
        compare(findChild(findChild(Navigator.topPage(), "consensusCurrency"), "value").text, "DRAV")

        tap("confirmJoinButton")
        find("lockConfirmSheet")
        verify(!findChild(Navigator.topPage(), "sheetAmount").visible)   // no coins move
        tap("sheetConfirm")
        givePassword()
        tryCompare(Navigator, "current", "/successSend", 20000)

        tap("continueButton")
        tryCompare(Navigator, "current", "/chainHomologyHistory", 10000)
        const page = Navigator.topPage()
        const history = page.controller
        tryVerify(() => history.myConsensus.loaded && !history.myConsensus.refreshing, 10000)
        compare(history.myConsensus.rows.count, 0)   // the join waits for its block
        find("emptyView0")

        familyWorld.advance(1)
        pullDown(find("familyList0"))
        tryCompare(history.myConsensus.rows, "count", 1, 10000)
        find("unlockButton")
        tryVerify(() => !findChild(page, "refreshHeader0").refreshing, 5000, "the indicator ends")

        tap("countButton")
        tryCompare(Navigator, "current", "/chainHomologyTotal", 10000)
        const total = Navigator.topPage().controller
        tryVerify(() => total.isLoaded, 10000)
        compare(find("voteTotal").text, "1000")         // in DRAV, as the node gives it
        compare(find("consensusTotal").text, "1000")
        compare(find("memberCount").text, "1")
    }

    function pullDown(list) {
        Waits.stageStill(test)
        mouseDrag(list, list.width / 2, 40, 0, 250, Qt.LeftButton, Qt.NoModifier, 20)
    }

    function test_failedLoadOffersARetry() {
        familyWorld.fail("family.getAccountLock", 1)
        verify(Navigator.replaceAll("/chainHomologyHistory"))
        Waits.stageStill(test)
        const page = Navigator.topPage()
        find("retryButton0")
        verify(!findChild(page, "loadingRows0").visible)   // no rows shimmer for ever
        tap("retryButton0")
        tryVerify(() => page.controller.myConsensus.loaded, 10000)
        verify(!findChild(page, "retryButton0").visible)
    }

    function test_leaveMainPath() {
        verify(familyWorld.arrange(2000, 365))
        verify(Navigator.replaceAll("/chainHomologyHistory"))
        Waits.stageStill(test)
        const history = Navigator.topPage().controller
        tryCompare(history.myConsensus.rows, "count", 1, 10000)

        tap("unlockButton")
        tap("rightButton")   // "Are you sure you want to unlock?"
        find("lockConfirmSheet")
        tap("sheetConfirm")
        givePassword()
        tryCompare(Navigator, "current", "/successSend", 20000)
        familyWorld.advance(1)
        tap("continueButton")
        tryCompare(Navigator, "current", "/chainHomologyHistory", 10000)
        tryCompare(history.myConsensus.rows, "count", 0, 10000)
        find("emptyView0")
        compare(toasts.count, 0)

        tap("countButton")
        tryCompare(Navigator, "current", "/chainHomologyTotal", 10000)
        const total = Navigator.topPage().controller
        tryVerify(() => total.isLoaded, 10000)
        compare(find("memberCount").text, total.memberCountText)
    }
}
