import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// A balance the explorer failed to give: the send page shows it as unknown,
// says so and offers to read it again in place of "send all"; reading it
// again once the explorer answers shows the balance and "send all".
TestCase {
    id: test
    name: "SendBalanceUnread"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    function init() {
        createTemporaryObject(stageComponent, test.Window.window.contentItem)
    }

    function cleanup() {
        testChain.clearFaults()
    }

    function test_unreadBalanceIsReadAgain() {
        testChain.fail("/api/v1/getUsedTokenBalanceDetail")
        verify(Navigator.replaceAll("/walletSend", {tokenId: 1, symbol: "TOVC"}))
        Waits.stageStill(test)
        const page = Navigator.topPage()
        tryVerify(() => page.controller.balanceUnread, 10000, "the failed read is in")
        compare(findChild(page, "available").text, Tr.t("available") + " -- TOVC")
        verify(findChild(page, "balanceUnread").visible)
        compare(findChild(page, "balanceUnread").text, Tr.t("balance_unreadable"))
        const again = findChild(page, "readAgainButton")
        verify(again !== null && again.visible)
        compare(findChild(page, "sendAllButton"), null)

        testChain.clearFaults()
        mouseClick(again)
        tryVerify(() => !page.controller.balanceUnread && page.controller.balanceText !== "--", 10000)
        verify(!findChild(page, "balanceUnread").visible)
        verify(findChild(page, "sendAllButton") !== null)
        verify(findChild(page, "available").text.indexOf("--") < 0)
    }
}
