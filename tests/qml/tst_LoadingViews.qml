import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell

// The modal spinners in the root view: no counting, and gone on every
// route change, dialogs included.
TestCase {
    name: "LoadingViews"
    when: windowShown

    Component {
        id: rootComponent
        Main {}
    }

    property var root: null

    function init() {
        root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        verify(Navigator.replaceAll("/mainHome"))
        LoadingOverlay.dismiss()
        LoadingView.dismiss()
    }

    function spinner(name) {
        const item = findChild(root, name)
        verify(item !== null, name)
        return item
    }

    function test_showTwiceDismissOnce() {
        const overlay = spinner("loadingOverlay")
        LoadingOverlay.show()
        LoadingOverlay.show()
        verify(overlay.visible)
        LoadingOverlay.dismiss()
        verify(!overlay.visible)
        LoadingOverlay.dismiss()        // nothing showing: nothing happens
        verify(!overlay.visible)
    }

    function test_routeChangesDismiss_data() {
        return [
            {tag: "page opened", change: () => Navigator.open("/walletSend")},
            {tag: "dialog opened", change: () => Dialogs.show("CustomDialog", {title: "x"})},
            {tag: "page replaced", change: () => Navigator.replaceAll("/guideSelect")},
        ]
    }

    function test_routeChangesDismiss(data) {
        LoadingOverlay.show()
        LoadingView.show()
        verify(spinner("loadingOverlay").visible)
        verify(spinner("loadingView").visible)
        verify(data.change())
        verify(!LoadingOverlay.showing)
        verify(!LoadingView.showing)
        verify(!spinner("loadingOverlay").visible)
    }

    // The spinner takes every press: the page beneath gets none.
    function test_spinnerTakesThePointer() {
        const page = Navigator.topPage()
        const probe = Qt.createQmlObject(
                "import QtQuick; MouseArea { property int presses: 0; anchors.fill: parent; onPressed: ++presses }", page)
        LoadingOverlay.show()
        mouseClick(probe, 10, 10)
        compare(probe.presses, 0)
        LoadingOverlay.dismiss()
        mouseClick(probe, 10, 10)
        compare(probe.presses, 1)
        probe.destroy()
    }

    Component {
        id: menuComponent
        WalletEcologyVotePopupmenu {
            width: 100
            height: 30
            texts: ["one", "two"]
            controller: PopupMenuController {}
        }
    }

    // An open popup menu goes with the page it was opened on; the screen's
    // flag is left as it was.
    function test_routeChangeRemovesAnOpenMenu() {
        const menu = createTemporaryObject(menuComponent, Navigator.topPage())
        waitForRendering(menu)
        mouseClick(menu)
        tryVerify(() => menu.menuLayer !== null)
        compare(menu.menuLayer.parent, OverlayHost.layer)
        verify(Navigator.open("/walletSend"))
        verify(menu.menuLayer === null)
        verify(menu.controller.showing)
    }
}
