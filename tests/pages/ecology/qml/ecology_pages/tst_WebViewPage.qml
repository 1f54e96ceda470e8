import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The browser's page by taps, without a web engine (the tests link none):
// the bar's title and the loading view follow the controller, the menu
// opens the "page_management" sheet whose items close it before they run,
// and back with no page history closes the route.
TestCase {
    id: test
    name: "WebViewPage"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    function init() {
        createTemporaryObject(stageComponent, test.Window.window.contentItem)
        Navigator.replaceAll("/mainHome")
        Navigator.open("/web_view", {url: "https://dapp.example/"})
        tryCompare(Navigator, "current", "/web_view")
        Waits.stageStill(test)
    }

    function cleanup() {
        Navigator.replaceAll("/mainHome")
        Waits.stageStill(test)
    }

    function page() { return Navigator.topPage() }

    function find(name) {
        let target = null
        tryVerify(() => {
            target = findChild(Navigator.topPage(), name)
            return target !== null && target.visible
        }, 3000, name)
        return target
    }

    function tap(name) {
        const target = find(name)
        mouseClick(target)
        Waits.tapAnswered(test, target)
    }

    function test_titleAndLoadingViewFollowTheController() {
        const controller = page().controller
        verify(find("webLoadingView").visible)
        controller.reportTitle("Market")
        compare(findChild(page(), "webTitle").text, "Market")
        controller.reportProgress(100)
        tryVerify(() => !findChild(page(), "webLoadingView").visible)
    }

    // A load the wallet started (the visit's first) names only where it
    // goes: the whole page is covered, and takes no press or key, until
    // the new document is there.
    function test_aWalletStartedLoadCoversThePage() {
        const controller = page().controller
        const stage = find("webStage")
        const loader = findChild(page(), "webViewLoader")
        controller.onWebViewCreated()
        tryVerify(() => findChild(page(), "webLoadingOrigin").visible)
        const cover = find("loadingCover")
        compare(cover.width, stage.width)
        compare(cover.height, stage.height)
        verify(!loader.enabled)

        controller.reportProgress(100)
        controller.reportUrl("https://dapp.example/", false)
        verify(cover.visible)
        controller.reportDocument("doc-1", "https://dapp.example", true)
        tryVerify(() => !cover.visible)
        verify(loader.enabled)
        verify(!findChild(page(), "webLoadingView").visible)
    }

    function test_sheetItemsCloseTheSheetFirst_data() {
        return [
            {tag: "refresh", item: "item_refresh", signalName: "reloadRequested"},
            {tag: "change wallet", item: "item_change_wallet", signalName: "walletSheetRequested"},
        ]
    }

    function test_sheetItemsCloseTheSheetFirst(data) {
        const controller = page().controller
        tap("webMenuButton")
        find("managementSheet")
        Waits.stageStill(test)   // slid up
        const sheet = Navigator.topPage()
        compare(find("sheetTitle").text, Tr.t("page_management"))
        for (const key of ["change_wallet", "refresh", "share", "browser_opens", "copy_link"])
            compare(find("label_" + key).text, Tr.t(key))
        let runs = 0
        let sheetOpenWhenRun = true
        const ran = () => { runs += 1; sheetOpenWhenRun = Dialogs.isOpen(sheet) }
        controller[data.signalName].connect(ran)
        tap(data.item)
        tryVerify(() => runs === 1)
        verify(!sheetOpenWhenRun)
        controller[data.signalName].disconnect(ran)
    }

    // A prompt the page caused takes no click or Enter on its way as it
    // came over the page (one where its yes button stands, one meant for
    // the page's field), nor an Enter once it takes presses: only a press
    // on a button, once it has stood long enough to be read.
    function test_promptTakesNoEarlyAnswer_data() {
        return [
            {tag: "permission", ask: c => c.reportPermissionRequest("https://dapp.example", "web_view_notifications", 1)},
            {tag: "link outside", ask: c => c.reportNewWindow("mailto:help@dapp.example", true)}
        ]
    }

    function test_promptTakesNoEarlyAnswer(data) {
        const controller = page().controller
        const web = page()
        controller.reportProgress(100)
        controller.reportUrl("https://dapp.example/", false)
        controller.reportDocument("doc-1", "https://dapp.example", true)
        let answers = []
        const answered = (origin, feature, granted) => answers.push(granted)
        controller.permissionAnswered.connect(answered)
        data.ask(controller)
        tryVerify(() => Navigator.topPage() !== web, 3000, "no prompt")
        const prompt = Navigator.topPage()
        Waits.stageStill(test)
        const yes = find("confirmButton")
        verify(prompt.armed === false, "the prompt took presses at once")
        mouseClick(yes)
        keyClick(Qt.Key_Return)
        verify(Dialogs.isOpen(prompt))
        tryVerify(() => prompt.armed, 5000, "the prompt never takes a press")
        keyClick(Qt.Key_Return)
        wait(50)
        verify(Dialogs.isOpen(prompt))
        compare(answers, [])
        mouseClick(find("cancelButton"))
        tryVerify(() => !Dialogs.isOpen(prompt))
        controller.permissionAnswered.disconnect(answered)
    }

    function test_backWithoutPageHistoryClosesTheRoute() {
        tap("webBackButton")
        tryCompare(Navigator, "current", "/mainHome")
    }

    function test_closeLeavesAtOnce() {
        page().controller.reportUrl("https://dapp.example/two", true)
        tap("webCloseButton")
        tryCompare(Navigator, "current", "/mainHome")
    }
}
