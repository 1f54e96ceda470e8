import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The vote lists as a user walks them: the own vote with its unlock time,
// the other two tabs, the own vote again and pulled down, then the cancel:
// its question, the password, the result page; leaving it loads the own
// vote again.
TestCase {
    id: test
    name: "VoteHistory"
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

    function test_cancelMainPath() {
        verify(Navigator.replaceAll("/voteHistory"))
        Waits.stageStill(test)
        const page = Navigator.topPage()
        const c = page.controller
        tryVerify(() => c.lockTimeLoaded, 15000)
        compare(c.myVoteList.count, 10)
        verify(find("myVoteTab").visible)

        tap("tab1")
        tryVerify(() => find("allVotesTab").visible)
        compare(c.selectIndex, 1)
        tryVerify(() => c.allVoteList.count > 0, 10000)
        tap("tab2")
        tryVerify(() => find("statisticsTab").visible)
        tryCompare(c.voteStatisticsList, "count", 3, 10000)
        tap("tab0")
        tryVerify(() => find("myVoteTab").visible)
        // Chosen again, the own vote loads again.
        tryVerify(() => !c.myVoteRefreshing && c.lockTimeLoaded, 15000)

        // Pulled down, it loads again and the indicator ends with the load.
        Waits.stageStill(test)
        const scroller = findChild(find("myVoteTab"), "rowsScroller")
        mouseDrag(scroller, scroller.width / 2, 40, 0, 250, Qt.LeftButton, Qt.NoModifier, 20)
        tryVerify(() => !findChild(find("myVoteTab"), "refreshHeader").refreshing, 5000, "the indicator ends")
        tryVerify(() => !c.myVoteRefreshing && c.lockTimeLoaded, 15000)

        tap("cancelVoteButton")
        find("rightButton")   // the question
        compare(findChild(Navigator.topPage(), "message").text, Tr.t("cancel_vote_tips"))
        tap("rightButton")
        let dialog = null
        tryVerify(() => (dialog = findChild(Navigator.topPage(), "passwordInput")) !== null, 15000)
        tryVerify(() => dialog.field.activeFocus)
        typeInto(dialog.field, testPassword)
        mouseClick(findChild(Navigator.topPage(), "rightButton"))
        tryCompare(Navigator, "current", "/successSend", 20000)

        testChain.advance(1)   // the chain takes the cancel
        tap("continueButton")
        tryCompare(Navigator, "current", "/voteHistory", 10000)
        // The own vote was asked again: there is none any more.
        tryCompare(c.myVoteList, "count", 0, 15000)
        verify(find("emptyView").visible)
    }
}
