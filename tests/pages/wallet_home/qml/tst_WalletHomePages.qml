import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell

// The wallet tab of the main page by taps: hiding the balances, the
// instance picker and the token search (each left by its back arrow) and
// the wallet switcher sheet.
TestCase {
    id: test
    name: "WalletHomePages"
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
        }, 2000, name)
        mouseClick(target)
        wait(150)   // Tapped answers 100 ms after the tap
    }

    function test_homeMainPath() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        waitForRendering(root.contentItem)
        verify(Navigator.replaceAll("/mainHome"))
        wait(Navigator.transitionDuration * 2)
        const main = Navigator.topPage()
        const total = find(main, "totalText")
        verify(total !== null)
        const shown = total.text
        verify(shown !== "*****")

        tap(main, "eyeButton")
        compare(total.text, "*****")
        tap(main, "eyeButton")
        compare(total.text, shown)

        tap(main, "instanceBadge")
        tryCompare(Navigator, "current", "/nodeSearch")
        wait(Navigator.transitionDuration * 2)
        verify(find(Navigator.topPage(), "searchBar") !== null)
        tap(Navigator.topPage(), "backButton")
        tryCompare(Navigator, "current", "/mainHome")
        wait(Navigator.transitionDuration * 2)

        tap(main, "coinSearchButton")
        tryCompare(Navigator, "current", "/coinSearch")
        wait(Navigator.transitionDuration * 2)
        tap(Navigator.topPage(), "backButton")
        tryCompare(Navigator, "current", "/mainHome")
        wait(Navigator.transitionDuration * 2)

        // The switcher opens as a sheet over the home, in switch mode.
        tap(main, "walletMenuButton")
        tryVerify(() => find(Navigator.topPage(), "sheetBox") !== null, 2000)
        const sheet = Navigator.topPage()
        compare(find(sheet, "switcherTitle").text, Tr.t("wallet_select"))
        wait(Navigator.transitionDuration * 2)
        tap(sheet, "closeButton")
        tryCompare(Navigator, "current", "/mainHome")
    }

    // The switcher page in settings mode: its menu lists the entries in
    // the language in effect; tapping one opens its screen.
    function test_settingsMenu() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        waitForRendering(root.contentItem)
        verify(Navigator.replaceAll("/mainHome"))
        wait(Navigator.transitionDuration * 2)
        verify(Navigator.open("/walletSelect", {isFromMine: true}))
        tryCompare(Navigator, "current", "/walletSelect")
        wait(Navigator.transitionDuration * 2)
        const page = Navigator.topPage()
        page.controller.isFromMine = true
        tap(page, "menuButton")
        let entry = null
        tryVerify(() => (entry = find(Navigator.topPage(), "sheetItem4")) !== null, 2000)
        compare(find(find(Navigator.topPage(), "sheetItem0"), "label").text, Tr.t("create_wallet_menu"))
        compare(find(entry, "label").text, Tr.t("batch_create"))
        wait(Navigator.transitionDuration * 2)
        mouseClick(find(Navigator.topPage(), "sheetItem3"))
        tryCompare(Navigator, "current", "/exportData")
    }
}
