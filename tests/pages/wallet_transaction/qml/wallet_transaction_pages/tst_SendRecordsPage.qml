import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// A kept transfer on the send records: its card says where it stands (no
// chain answers here: it could not be read) and its look-up button asks
// the chain again.
TestCase {
    id: test
    name: "SendRecordsPage"
    when: windowShown
    width: 406
    height: 884

    readonly property string alice: "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"   // "abandon ... about"

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "textChanged" }
    }

    function init() {
        createTemporaryObject(stageComponent, test.Window.window.contentItem)
    }

    function cleanup() {
        Navigator.replaceAll("/mainHome")
        Waits.stageStill(test)
    }

    function find(name) {
        let target = null
        tryVerify(() => {
            target = findChild(Navigator.topPage(), name)
            return target !== null && target.visible
        }, 3000, name)
        return target
    }

    function test_keptTransferShowsWhereItStands() {
        verify(testSendRecords.keep(alice, "0x" + "5e".repeat(32)))
        verify(Navigator.replaceAll("/walletTransRecord", {walletAddress: alice, tokenId: 1}))
        Waits.stageStill(test)
        const state = find("stateText")
        tryCompare(state, "text", Tr.t("send_record_unknown"), 10000)

        const button = find("lookUpButton")
        compare(button.text, Tr.t("status_unknown_check_again"))
        const spy = createTemporaryObject(spyComponent, test, {target: state})
        mouseClick(button)
        Waits.tapAnswered(test, button)
        // Looked up again: checking, then where it stands.
        tryVerify(() => spy.count >= 2, 10000, "the state was looked up again")
        compare(state.text, Tr.t("send_record_unknown"))
        verify(button.visible)
    }
}
