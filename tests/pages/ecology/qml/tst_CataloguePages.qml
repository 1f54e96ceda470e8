import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../qml/Waits.js" as Waits

// The catalogue as a user walks it, over the local chain's directory: the
// ecology page's module opens its full list; the explorer's statistics
// switch to the burnt totals; the address entry lists the visited
// addresses, one removed by its cross and the rest by "delete all"; the
// market tab lists its quotes.
TestCase {
    id: test
    name: "CataloguePages"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    property var stage: null

    function init() {
        stage = createTemporaryObject(stageComponent, test.Window.window.contentItem)
    }

    function cleanup() {
        Navigator.replaceAll("/mainHome")
        Waits.stageStill(test)
    }

    function still() {
        tryVerify(() => !findChild(stage, "transitionShield").enabled, 3000, "the stage stands still")
    }

    function find(name, within, timeout) {
        let target = null
        tryVerify(() => {
            target = findChild(within || Navigator.topPage(), name)
            return target !== null && target.visible
        }, timeout || 10000, name)
        return target
    }

    function tap(name, within) {
        const target = find(name, within)
        still()
        mouseClick(target)
        Waits.tapAnswered(test, target)
    }

    function test_moduleOpensItsList() {
        verify(Navigator.replaceAll("/walletEcologyPage"))
        const catalogue = Navigator.topPage()
        tryVerify(() => catalogue.controller.loaded && !catalogue.controller.loading, 10000)
        find("hotEntry0")
        tap("moreButton", find("moduleHead0"))
        tryCompare(Navigator, "current", "/wallerEcologyHotMorePage")
        const module = Navigator.topPage()
        tryVerify(() => !module.controller.loading, 10000)
        compare(find("moduleName").text, module.controller.name)
        verify(module.controller.name.length > 0)
        compare(find("moduleList").count, module.controller.dappList.count)
        verify(find("moduleEntry0") !== null)
    }

    function test_statisticsSwitchTabs() {
        verify(Navigator.replaceAll("/walletEcologyTovScanPage"))
        const scan = Navigator.topPage()
        tryVerify(() => scan.controller.basicLoaded, 10000)
        find("basicCard")
        verify(findChild(find("basicCard"), "statValue").text.length > 0)
        tap("statTab1")
        compare(scan.controller.selectedTab, 1)
        tryVerify(() => scan.controller.burntLoaded, 10000)
        find("burntCard")
        verify(!findChild(scan, "basicCard").visible)
    }

    function test_visitedAddressesRemoved() {
        verify(Navigator.replaceAll("/netSearch"))
        const list = find("historyList")
        tryCompare(list, "count", 2)
        tap("deleteRow", find("historyRow0"))
        tryCompare(list, "count", 1)
        tap("deleteAllButton", list.headerItem)
        // "delete all" asks first
        tryVerify(() => Navigator.current !== "/netSearch", 5000)
        compare(list.count, 1)
        tap("rightButton")
        tryCompare(Navigator, "current", "/netSearch")
        tryCompare(list, "count", 0)
        find("emptyView")
    }

    function test_marketListsQuotes() {
        verify(Navigator.replaceAll("/mainHome"))
        still()
        Navigator.topPage().controller.selectIndex(1)
        const quotes = find("quoteList")
        tryVerify(() => quotes.count > 0, 10000)
        verify(find("priceText", find("quoteRow0")).text.length > 0)
    }
}
