import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import Corvid.Ecology
import "../../../../qml/Waits.js" as Waits

// The catalogue as a user walks it, over the local chain's directory: the
// ecology page's module opens its full list; the explorer's statistics
// switch to the burnt totals; the address entry lists the visited
// addresses, one removed by its cross and the rest by "delete all"; the
// market tab lists its quotes. The notice sheet of an explore DApp names
// it and its star marks it; icons load over http(s) only.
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

    function test_noticeSheetActsOnItsDapp() {
        verify(Navigator.replaceAll("/walletEcologyPage"))
        const catalogue = Navigator.topPage()
        const c = catalogue.controller
        tryVerify(() => c.loaded && !c.loading, 10000)
        c.updateSolidTopIndex(1)
        tryVerify(() => !c.loading, 10000)
        const favourites = c.favIdList.length
        tap("exploreEntry0", catalogue)
        tryVerify(() => Navigator.topPage() !== catalogue, 5000, "the sheet opens")
        compare(find("enterButton").text, Tr.t("get_into") + "Swap")
        compare(find("providerLine").text, Tr.t("service_by") + " swap.example " + Tr.t("provide"))
        tap("noticeStar")
        tryVerify(() => c.favIdList.indexOf("11") >= 0, 5000, "the sheet's DApp is a favourite")
        tap("noticeStar")
        tryVerify(() => c.favIdList.indexOf("11") < 0, 5000, "and no more")
        compare(c.favIdList.length, favourites)
    }

    Component {
        id: iconComponent
        DappIcon { width: 40; height: 40 }
    }

    function test_iconsLoadOverHttpOnly_data() {
        return [
            {tag: "web", address: "https://127.0.0.1:1/icon.png", loads: true},
            {tag: "plain web", address: "http://127.0.0.1:1/icon.png", loads: true},
            {tag: "local file", address: "file:///etc/hostname", loads: false},
            {tag: "resource", address: "qrc:/assets/images/notebook.svg", loads: false},
            {tag: "bare path", address: "/tmp/icon.png", loads: false},
            {tag: "none", address: "", loads: false},
        ]
    }

    function test_iconsLoadOverHttpOnly(data) {
        const icon = createTemporaryObject(iconComponent, test.Window.window.contentItem, {iconUrl: data.address})
        compare(findChild(icon, "iconImage").visible, data.loads)
        compare(String(findChild(icon, "iconImage").source), data.loads ? data.address : "")
        if (!data.loads)
            verify(findChild(icon, "iconPlaceholder").visible)
    }

    // The main page keeps the catalogue tab built: back on it, the list is
    // where the user left it.
    function test_catalogueKeepsItsPlace() {
        verify(Navigator.replaceAll("/mainHome"))
        still()
        const main = Navigator.topPage()
        main.controller.selectIndex(2)
        const list = find("hotTabList")
        tryVerify(() => list.contentHeight > list.height + 50, 10000, "the catalogue is longer than the window")
        list.contentY = list.originY + 50
        main.controller.selectIndex(0)
        tryVerify(() => !list.visible)
        main.controller.selectIndex(2)
        compare(find("hotTabList"), list)
        compare(list.contentY, list.originY + 50)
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
