import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The discover hub by taps: reached from the wallet home's action card, its
// search field opens the URL entry, an entry opens its screen (the token
// deployment form, whose supply field refuses more than the largest
// supply), and its back arrow returns to the home.
TestCase {
    id: test
    name: "DiscoverPages"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: rootComponent
        Main { width: 406; height: 884 }
    }

    function find(item, name) {
        return item ? findChild(item, name) : null
    }

    function tap(page, name) {
        let target = null
        tryVerify(() => {
            target = find(page, name)
            return target !== null && target.visible
        }, 3000, name)
        mouseClick(target)
        Waits.tapAnswered(test, target)
    }

    function back() {
        tap(Navigator.topPage(), "backButton")
        tryCompare(Navigator, "current", "/discover")
        Waits.stageStill(test, Navigator.topPage())
    }

    function test_hubMainPath() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        waitForRendering(root.contentItem)
        verify(Navigator.replaceAll("/mainHome"))
        Waits.stageStill(test, Navigator.topPage())

        tap(Navigator.topPage(), "action_discover")
        tryCompare(Navigator, "current", "/discover")
        Waits.stageStill(test, Navigator.topPage())
        const hub = Navigator.topPage()
        const entries = find(hub, "entryList")
        compare(entries.count, 10)
        compare(find(hub, "banner0") !== null, true)

        tap(hub, "searchField")
        tryCompare(Navigator, "current", "/netSearch")
        Waits.stageStill(test, Navigator.topPage())
        Navigator.back()
        tryCompare(Navigator, "current", "/discover")
        Waits.stageStill(test, Navigator.topPage())

        // Deploy token, the sixth entry.
        entries.positionViewAtIndex(5, ListView.Center)
        wait(50)
        tap(hub, "entry_5")
        tryCompare(Navigator, "current", "/tokenDeploy")
        Waits.stageStill(test, Navigator.topPage())
        const form = Navigator.topPage()
        const supply = find(find(form, "supplyField"), "input")
        supply.forceActiveFocus()
        keyClick(Qt.Key_1)
        for (let i = 0; i < 9; ++i)
            keyClick(Qt.Key_0)
        compare(supply.text, "1000000000")
        keyClick(Qt.Key_0)   // one digit too many
        compare(supply.text, "1000000000")
        compare(form.controller.supply, "1000000000")
        keyClick(Qt.Key_A)   // digits only
        compare(supply.text, "1000000000")
        back()

        tap(hub, "hubBackButton")
        tryCompare(Navigator, "current", "/mainHome")
    }
}
