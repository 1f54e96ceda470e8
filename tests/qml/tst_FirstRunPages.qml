import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell

// The first run on the route stage, by taps: NEXT, NEXT, GET START opens the
// language page, a language row re-translates it, Save leads to the
// first-run choice, whose tiles open their drawers; the main page switches
// tabs from its bar.
TestCase {
    id: test
    name: "FirstRunPages"
    when: windowShown
    width: 375
    height: 812

    Component {
        id: stageComponent
        RouteStage { width: 375; height: 812 }
    }

    function find(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const children = item.children || []
        for (let i = 0; i < children.length; ++i) {
            const found = find(children[i], name)
            if (found)
                return found
        }
        return null
    }

    function tap(name) {
        let target = null
        tryVerify(() => (target = find(Navigator.topPage(), name)) !== null && target.visible, 2000, name)
        mouseClick(target)
        wait(150)   // Tapped answers 100 ms after the tap
    }

    function init() {
        I18n.language = 1
    }

    function cleanup() {
        I18n.language = 1
    }

    function test_welcomeToLanguageToChoice() {
        createTemporaryObject(stageComponent, test)
        verify(Navigator.replaceAll("/WelcomePage"))
        const welcome = Navigator.topPage()
        const button = find(welcome, "startButton")
        compare(button.text, "NEXT")
        tap("startButton")
        tryCompare(find(welcome, "pager"), "currentIndex", 1)
        wait(350)
        tap("startButton")
        tryCompare(button, "text", "GET START")
        wait(350)
        tap("startButton")
        tryCompare(Navigator, "current", "/language")
        compare(Navigator.arguments.fromWelcome, true)

        const language = Navigator.topPage()
        wait(Navigator.transitionDuration * 2)
        compare(find(language, "titleText").text, "Language")
        tap("languageRow4")
        compare(find(language, "titleText").text, "言語")
        compare(find(language, "tick4").opacity, 1)
        tap("saveButton")
        tryCompare(Navigator, "current", "/guideSelect")
        compare(Navigator.stack.length, 1)

        wait(Navigator.transitionDuration * 2)
        tap("guideTile1")
        tryVerify(() => find(Navigator.topPage(), "drawerRow1") !== null)
        compare(find(Navigator.topPage(), "title").text, Tr.t("wallet_restore"))
        Navigator.back()
    }

    function test_mainPageTabs() {
        createTemporaryObject(stageComponent, test)
        verify(Navigator.replaceAll("/mainHome"))
        const main = Navigator.topPage()
        compare(main.controller.selectedIndex, 0)
        compare(find(main, "tabPlaceholderTitle").text, Tr.t("wallet"))
        tap("tabItem2")
        compare(main.controller.selectedIndex, 2)
        tryCompare(find(main, "tabPlaceholderTitle"), "text", Tr.t("ecology"))
        compare(find(main, "tabLabel2").color, "#016eff")
        compare(find(main, "tabLabel0").color, "#aab8c7")
    }
}
