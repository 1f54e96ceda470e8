import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services

// Popup menus open below their anchor, centred unless near the window's
// edges, close on a press outside and ignore the anchor for 300 ms after.
TestCase {
    id: test
    name: "KitPopupMenu"
    when: windowShown
    width: 400
    height: 700

    property Item stage: null
    function initTestCase() { stage = test.Window.window.contentItem }

    Component {
        id: menuComponent
        WalletEcologyVotePopupmenu {
            property var picks: []
            width: 60
            height: 30
            rowWidth: 200
            texts: ["Instance one", "", "Instance three"]
            controller: PopupMenuController {}
            onSelect: index => picks.push(index)
            Rectangle { anchors.fill: parent; color: "#dddddd" }
        }
    }

    function openMenu(properties) {
        const menu = createTemporaryObject(menuComponent, stage, properties)
        waitForRendering(menu)
        mouseClick(menu)
        verify(menu.controller.showing)
        tryVerify(() => menu.menuLayer !== null)
        const content = findChild(menu.menuLayer, "menuContent")
        tryVerify(() => content.item !== null && content.width > 0)
        tryVerify(() => findChild(menu.menuLayer, "voteRow2") !== null)
        return menu
    }

    function test_placementNearTheEdges_data() {
        return [
            {tag: "near the left edge: flush with the left margin", x: 0, menuX: 10, alignment: "bottomLeft"},
            {tag: "near the right edge: flush with the right margin", x: 340, menuX: 190, alignment: "bottomRight"},
            {tag: "in the middle: centred under the anchor", x: 170, menuX: 100, alignment: "bottomCenter"},
        ]
    }

    function test_placementNearTheEdges(data) {
        const menu = openMenu({x: data.x, y: 100})
        const content = findChild(menu.menuLayer, "menuContent")
        compare(content.x, data.menuX)
        compare(menu.menuAlignment, data.alignment)
        // Below the anchor, never above.
        fuzzyCompare(content.y, 130 + Ui.h(1), 0.001)
        menu.controller.hide()
        verify(menu.menuLayer === null)
    }

    function test_pressOutsideClosesAndDisarms() {
        const menu = openMenu({x: 170, y: 100})
        mouseClick(menu.menuLayer, 5, 650)
        verify(!menu.controller.showing)
        verify(menu.menuLayer === null)
        mouseClick(menu)                       // within 300 ms: ignored
        verify(!menu.controller.showing)
        wait(menu.rearmDelay + 50)
        mouseClick(menu)
        verify(menu.controller.showing)
        menu.controller.hide()
    }

    function test_pickReportsAndKeepsTheMenuOpen() {
        const menu = openMenu({x: 170, y: 100})
        const row = findChild(menu.menuLayer, "voteRow2")
        verify(row !== null)
        mouseClick(row)
        compare(menu.picks, [2])
        verify(menu.controller.showing)      // the screen closes it
        menu.controller.hide()
    }

    function test_numbering() {
        const menu = openMenu({x: 170, y: 100, showNumber: true})
        verify(findChild(findChild(menu.menuLayer, "voteRow0"), "badge").visible)
        verify(!findChild(findChild(menu.menuLayer, "voteRow1"), "badge").visible)   // empty text: no badge
        const third = findChild(findChild(menu.menuLayer, "voteRow2"), "badge")
        verify(third.visible)
        compare(third.children[0].text, "3")
        menu.controller.hide()
    }

    function test_layerGoesWithTheMenu() {
        const menu = openMenu({x: 170, y: 100})
        const layer = menu.menuLayer
        menu.destroy()
        wait(0)
        tryVerify(() => !layer || !layer.visible || layer.parent === null)
    }

    // A route change takes the layer away and leaves the flag; the next tap
    // on the anchor builds the menu again.
    function test_reopensAfterTheLayerWasDismissed() {
        const menu = openMenu({x: 170, y: 100})
        menu.menuLayer.dismiss()
        wait(0)                              // the layer is gone once events run
        verify(menu.menuLayer === null)
        verify(menu.controller.showing)
        mouseClick(menu)
        tryVerify(() => menu.menuLayer !== null)
        verify(findChild(menu.menuLayer, "menuContent") !== null)
        menu.controller.hide()
        verify(menu.menuLayer === null)
    }
}
