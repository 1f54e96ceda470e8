import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell

// The catalogue as a user walks it: the main page's third tab shows the
// hot DApps, a tap opens one in the browser; on the explore tab a DApp
// asks for the risk box in its notice sheet before it opens.
TestCase {
    id: test
    name: "EcologyPage"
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
        Navigator.replaceAll("/mainHome")
        wait(Navigator.transitionDuration * 2)
        toasts.clear()
    }

    function find(root, name) {
        let target = null
        tryVerify(() => {
            target = findChild(root, name)
            return target !== null && target.visible
        }, 10000, name)
        return target
    }

    function tap(item) {
        mouseClick(item)
        wait(150)   // Tapped answers 100 ms after the tap
    }

    function openCatalogue() {
        tap(find(Navigator.topPage(), "tabItem2"))
        return find(Navigator.topPage(), "hotEntry0")
    }

    function test_hotEntryOpensTheBrowser() {
        tap(openCatalogue())
        tryCompare(Navigator, "current", "/web_view")
        compare(Navigator.arguments.url, "https://swap.example")
    }

    function test_exploreEntryNeedsTheRiskBox() {
        openCatalogue()
        tap(find(Navigator.topPage(), "topTab1"))
        tap(find(Navigator.topPage(), "exploreEntry0"))
        const sheet = find(Navigator.topPage(), "noticeSheet")
        tap(find(sheet, "enterButton"))
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], Tr.t("please_read_agree_risk"))

        tap(find(sheet, "riskBox"))
        tap(find(sheet, "enterButton"))
        tryCompare(Navigator, "current", "/web_view")
        compare(Navigator.arguments.url, "https://swap.example")
    }
}
