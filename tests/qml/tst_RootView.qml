import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "Waits.js" as Waits

// The root view: design units follow its window, toasts show in its overlay
// above the title bar, the busy overlay says what is waited for, and every
// route change dismisses the loading views left in the overlay.
TestCase {
    id: test
    name: "RootView"
    when: windowShown

    Component {
        id: rootComponent
        Main {}
    }

    Component {
        id: startupErrorComponent
        StartupErrorWindow { visible: false }
    }

    Component {
        id: loadingView
        Item {
            property int dismissed: 0
            function dismiss() { ++dismissed }
        }
    }

    function test_designUnitsFollowTheWindow() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController})
        root.width = 750
        root.height = 1624
        tryCompare(Ui, "windowWidth", 750)
        tryCompare(Ui, "windowHeight", 1624)
        compare(Ui.w(10), 20)
        compare(Ui.h(10), 20)
        compare(root.title, "")
    }

    function test_routeChangesDismissLoadingViews() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController})
        const loading = createTemporaryObject(loadingView, OverlayHost.layer)
        verify(Navigator.replaceAll("/mainHome"))
        compare(loading.dismissed, 1)
        verify(Navigator.open("/walletSend"))
        compare(loading.dismissed, 2)
        Navigator.back()
        compare(loading.dismissed, 3)
        verify(!Navigator.open("/mainHome"))   // on top already: no change
        compare(loading.dismissed, 3)
    }

    Component {
        id: stageComponent
        RouteStage { width: 406; height: 884 }
    }

    Component {
        id: countingPage
        Rectangle {
            property int clicks: 0
            property int keys: 0
            color: "white"
            Keys.onPressed: event => { ++keys; event.accepted = true }
            MouseArea { anchors.fill: parent; onClicked: ++parent.clicks }
        }
    }

    // A tap or key while a page slides in or out reaches no page: not the
    // one coming, not the one going, not the one beneath. Once the page is
    // in, it takes both again.
    function test_inputIsDroppedWhilePagesMove() {
        const stage = createTemporaryObject(stageComponent, test.Window.window.contentItem)
        verify(Navigator.replaceAll("/mainHome"))
        const beneath = countingPage.createObject(null)
        verify(Navigator.pushPage(beneath))
        Waits.stageStill(test)
        const page = countingPage.createObject(null)
        verify(Navigator.pushPage(page))
        wait(Navigator.transitionDuration / 2)
        mouseClick(stage, stage.width * 0.9, stage.height / 2)   // on the page coming in
        mouseClick(stage, stage.width * 0.1, stage.height / 2)   // on the page beneath
        keyClick(Qt.Key_A)
        compare(page.clicks, 0)
        compare(beneath.clicks, 0)
        compare(page.keys + beneath.keys, 0)

        tryVerify(() => !findChild(stage, "transitionShield").enabled, 1000)
        mouseClick(stage, stage.width / 2, stage.height / 2)
        keyClick(Qt.Key_A)
        compare(page.clicks, 1)
        compare(page.keys, 1)

        Navigator.back()
        mouseClick(stage, stage.width * 0.9, stage.height / 2)   // on the page going out
        keyClick(Qt.Key_A)
        compare(page.clicks, 1)
        compare(page.keys, 1)
        compare(beneath.clicks, 0)
        tryVerify(() => !findChild(stage, "transitionShield").enabled, 1000)
        mouseClick(stage, stage.width / 2, stage.height / 2)
        compare(beneath.clicks, 1)
    }

    function holds(root, item) {
        for (let at = item; at; at = at.parent) {
            if (at === root)
                return true
        }
        return false
    }

    // A page that comes on top names the window, and the keyboard starts
    // on its first control under the title bar, not on its back arrow;
    // back on the page beneath, the window is named by that one again.
    function test_pageOnTopNamesTheWindowAndTakesTheKeys() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        verify(Navigator.replaceAll("/generalSetting"))
        Waits.stageStill(test, root.contentItem)
        compare(root.title, Tr.t("general_setting"))
        verify(Navigator.push("/addWalletGroup"))
        Waits.stageStill(test, root.contentItem)
        const page = Navigator.topPage()
        compare(root.title, Tr.t("add_group"))
        const focused = root.activeFocusItem
        verify(focused && focused.activeFocusOnTab, String(focused))
        verify(holds(findChild(page, "nameField"), focused), String(focused))
        Navigator.back()
        Waits.stageStill(test, root.contentItem)
        compare(root.title, Tr.t("general_setting"))
        // The keys are back where they were when the page opened.
        verify(holds(findChild(Navigator.topPage(), "languageRow"), root.activeFocusItem), String(root.activeFocusItem))
    }

    // A drawer opened by a click, closed by Escape: the focus is back on
    // the tile that opened it.
    function test_escapeGivesTheFocusBackToTheClickedTile() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        verify(Navigator.replaceAll("/guideSelect"))
        Waits.stageStill(test, root.contentItem)
        const page = Navigator.topPage()
        const tile = findChild(page, "guideTile1")
        verify(tile)
        mouseClick(tile)
        tryVerify(() => Navigator.topPage() !== page, 3000, "the drawer opens")
        Waits.stageStill(test, root.contentItem)
        const drawer = Navigator.topPage()
        verify(holds(findChild(drawer, "drawerRows"), root.activeFocusItem), String(root.activeFocusItem))
        keyClick(Qt.Key_Escape)
        tryVerify(() => Navigator.topPage() === page, 3000, "the drawer closes")
        Waits.stageStill(test, root.contentItem)
        compare(root.activeFocusItem, tile)
    }

    function test_localeFollowsALanguageSwitch() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController})
        const before = I18n.language
        I18n.language = 4
        compare(root.locale.name, "ja_JP")
        I18n.language = 1
        compare(root.locale.name, "en_US")
        I18n.language = before
    }

    function test_translationsAreInstalled() {
        verify(I18n.t("desktop") !== "")
        verify(I18n.t("desktop") !== "desktop")
    }

    // Low in the window: the title and the page's first rows stay readable.
    function test_toastShowsLow() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController})
        ToastUtil.show("saved")
        const label = findChild(root, "toastLabel")
        compare(label.text, "saved")
        tryVerify(() => label.parent.opacity === 1, 1000)
        const bubble = findChild(root, "toastBubble")
        const top = bubble.mapToItem(null, 0, 0).y
        const bottom = bubble.mapToItem(null, 0, bubble.height).y
        verify(top >= root.height / 2, "toast top " + top)
        verify(bottom <= root.height, "toast bottom " + bottom)
        ToastUtil.show("   ")   // blank: dropped
        compare(label.text, "saved")
    }

    function test_busyOverlaySaysWhatIsWaitedFor_data() {
        return [
            {tag: "a named wait", key: "busy_broadcasting"},
            {tag: "the generic wait", key: "loading_process_text"},
        ]
    }

    function test_busyOverlaySaysWhatIsWaitedFor(data) {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController})
        LoadingOverlay.show(data.key)
        const text = findChild(root, "spinnerText")
        verify(text.visible)
        compare(text.text, I18n.t(data.key))
        verify(text.text !== data.key)
        const box = findChild(root, "spinnerBox")
        verify(text.contentWidth <= box.width, "text inside its box")
        LoadingOverlay.dismiss()
        verify(!text.visible)
    }

    // A service failure at start comes before the window has drawn a frame:
    // its toast still shows for its two seconds once the window is up.
    function test_aToastBeforeTheFirstFrameIsNotLost() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: false})
        const label = findChild(root, "toastLabel")
        ToastUtil.show("Data request failed")
        wait(ToastUtil.displayMs + 300)
        compare(label.parent.opacity, 1)
        root.visible = true
        wait(ToastUtil.displayMs - 500)
        compare(label.parent.opacity, 1)
        tryCompare(label.parent, "opacity", 0, 2000)
    }

    // The failure's texts come from files and paths: never read as markup.
    function test_startupErrorShowsPlainText() {
        const markup = "<b>/home/me/<i>corvid</i>.json</b>"
        const window = createTemporaryObject(startupErrorComponent, null,
                                             {message: markup, detail: markup})
        for (const name of ["startupErrorMessage", "startupErrorDetail"]) {
            const label = findChild(window, name)
            compare(label.textFormat, Text.PlainText, name)
            compare(label.text, markup, name)
        }
    }
}
