import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell

// The first run in the root view, by taps: NEXT, NEXT, GET START opens the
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
        id: rootComponent
        Main { width: 375; height: 812 }
    }

    function showRoot() {
        const root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        waitForRendering(root.contentItem)
        return root
    }

    function find(item, name) {
        return item ? findChild(item, name) : null
    }

    function tap(name) {
        let target = null
        tryVerify(() => {
            target = find(Navigator.topPage(), name)
            return target !== null && target.visible
        }, 2000, name)
        wait(Navigator.transitionDuration * 2)   // slid in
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
        showRoot()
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

    // Shown as the first route the choice cannot be left; opened from the
    // wallet list it has a back button, and its choices know where they came from.
    function test_choiceBackButton_data() {
        return [
            {tag: "first route", open: () => Navigator.replaceAll("/guideSelect"), back: TovScaffold.None},
            {tag: "from the wallet list", open: () => Navigator.open("/guideSelect", {isFromSetting: true}), back: TovScaffold.Back}
        ]
    }

    function test_choiceBackButton(data) {
        showRoot()
        verify(Navigator.replaceAll("/mainHome"))
        verify(data.open())
        tryVerify(() => Navigator.topPage() && Navigator.topPage().routeName === "/guideSelect")
        const choice = Navigator.topPage()
        compare(choice.navigationButtonType, data.back)
        compare(choice.isFromSetting, data.back === TovScaffold.Back)
    }

    function test_mainPageTabs() {
        showRoot()
        verify(Navigator.replaceAll("/mainHome"))
        const main = Navigator.topPage()
        compare(main.controller.selectedIndex, 0)
        verify(find(main, "pinnedBar") !== null)   // the wallet home
        tap("tabItem2")
        compare(main.controller.selectedIndex, 2)
        tryVerify(() => find(main, "searchField") !== null)   // the DApp catalogue
        compare(find(main, "tabLabel2").color, "#016eff")
        compare(find(main, "tabLabel0").color, "#607083")
    }
}
