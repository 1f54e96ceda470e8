import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The settings by taps on the real pages: the main page's fourth tab shows
// the settings home, whose rows open their screens; a language saved or a
// theme chosen on top changes every page open beneath it at once.
TestCase {
    id: test
    name: "SettingPages"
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
        Waits.stageStill(test)
    }

    function cleanup() {
        Navigator.replaceAll("/mainHome")
        Waits.stageStill(test)
    }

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
        Waits.stageStill(test)   // slid in
        mouseClick(target)
        Waits.tapAnswered(test, target)
    }

    function openSettingTab() {
        tap("tabItem3")
        tryVerify(() => findChild(Navigator.topPage(), "generalSettingRow") !== null)
    }

    // The wallet settings page's menu hangs under its more icon, four rows
    // of 48 units, and a row opens its screen.
    function test_walletSettingMenu() {
        verify(Navigator.push("/walletSetting", {}))
        Waits.stageStill(test)
        const more = find("moreButton")
        mouseClick(more)
        tryVerify(() => more.menuLayer !== null, 3000, "the menu opens")
        const menu = findChild(more.menuLayer, "voteMenu")
        tryVerify(() => menu !== null && menu.height > 0)
        let rows = []
        tryVerify(() => {
            rows = [0, 1, 2, 3].map(i => findChild(more.menuLayer, "voteRow" + i))
            return rows.every(row => row !== null)
        }, 3000, "four rows")
        compare(rows[0].height, Ui.h(48))
        const anchorBottom = more.mapToItem(null, 0, more.height).y
        verify(menu.mapToItem(null, 0, 0).y >= anchorBottom, "below the icon")
        compare(findChild(rows[1], "rowText").text, Tr.t("group_management"))
        mouseClick(rows[1])
        tryCompare(Navigator, "current", "/walletGroup")
        verify(more.menuLayer === null || !more.controller.showing)
    }

    function test_rowsOpenTheirScreens_data() {
        return [
            {tag: "general settings", row: "generalSettingRow", route: "/generalSetting"},
            {tag: "help and support", row: "supportRow", route: "/support"},
            {tag: "about", row: "aboutRow", route: "/AboutApplication"},
            {tag: "address book", row: "addressBookRow", route: "/addressBook"},
            {tag: "invitation", row: "inviteRow", route: "/shareDownload"},
            {tag: "manage wallets", row: "manageWalletsRow", route: "/walletSelect"},
            {tag: "messages", row: "messageButton", route: "/messagePage"},
        ]
    }

    function test_rowsOpenTheirScreens(data) {
        openSettingTab()
        tap(data.row)
        tryCompare(Navigator, "current", data.route)
        compare(Navigator.stack.length, 2)
    }

    // The texts a page shows: every visible text item with a text.
    // (A page under another is hidden as a whole, so its items are taken
    // as they would show; of the main page's kept tabs, the chosen one.)
    function shownTexts(item, into) {
        const texts = into || []
        if (!item)
            return texts
        if (item.chosen === false)
            return texts
        if (typeof item.text === "string" && item.text.trim() !== "" && item.width > 0)
            texts.push(item.text)
        for (let i = 0; i < item.children.length; ++i)
            shownTexts(item.children[i], texts)
        return texts
    }

    function openOnSettings(route) {
        verify(Navigator.push(route))
        Waits.stageStill(test)
        return Navigator.topPage()
    }

    function test_languageSwitchRetranslatesOpenPages() {
        openSettingTab()
        const main = Navigator.topPage()
        const general = openOnSettings("/generalSetting")
        const language = openOnSettings("/language")
        const before = language.controller.selectedIndex
        const mainBefore = shownTexts(main)
        const generalBefore = shownTexts(general)
        verify(mainBefore.length >= 10, mainBefore.join("|"))
        compare(generalBefore.length, 6)   // the title and five rows

        tap("languageRow2")   // simplified Chinese
        tryCompare(language.controller, "selectedIndex", 2)
        compare(shownTexts(general), generalBefore)   // nothing changes before "Save"
        tap("saveButton")
        tryCompare(Navigator, "current", "/generalSetting")
        const mainAfter = shownTexts(main)
        const generalAfter = shownTexts(general)
        compare(mainAfter.length, mainBefore.length)
        compare(generalAfter.length, generalBefore.length)
        for (let i = 0; i < mainBefore.length; ++i)
            verify(mainAfter[i] !== mainBefore[i], mainBefore[i])
        for (let i = 0; i < generalBefore.length; ++i)
            verify(generalAfter[i] !== generalBefore[i], generalBefore[i])

        const again = openOnSettings("/language")
        tap("languageRow" + before)
        tryCompare(again.controller, "selectedIndex", before)
        tap("saveButton")
        tryCompare(Navigator, "current", "/generalSetting")
        compare(shownTexts(general), generalBefore)
    }

    function test_themeSwitchRestylesOpenPages() {
        openSettingTab()
        const main = Navigator.topPage()
        const general = openOnSettings("/generalSetting")
        const theme = openOnSettings("/theme")
        const bar = findChild(main, "bottomBar")
        const row = findChild(findChild(general, "themeRow"), "rowTitle")
        // Texts: a colour read from a property follows it.
        const lightBar = String(bar.color)
        const lightText = String(row.color)
        const lightPage = String(general.backgroundColor)
        verify(findChild(theme, "lightRow").ticked)

        tap("darkRow")
        tryVerify(() => findChild(theme, "darkRow").ticked)
        verify(!findChild(theme, "lightRow").ticked)
        verify(String(bar.color) !== lightBar)
        verify(String(row.color) !== lightText)
        verify(String(general.backgroundColor) !== lightPage)

        tap("lightRow")
        tryVerify(() => findChild(theme, "lightRow").ticked)
        compare(String(bar.color), lightBar)
        compare(String(row.color), lightText)
        tap("saveButton")
        tryCompare(Navigator, "current", "/generalSetting")
    }

    function test_notificationSwitchLivesWithItsPage() {
        openOnSettings("/notificationCenter")
        verify(!find("allowPushSwitch").checked)
        tap("allowPushRow")
        verify(find("allowPushSwitch").checked)
        Navigator.back()
        Waits.stageStill(test)
        openOnSettings("/notificationCenter")
        verify(!find("allowPushSwitch").checked)
    }
}
