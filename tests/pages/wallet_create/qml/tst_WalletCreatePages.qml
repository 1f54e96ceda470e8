import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../qml/Waits.js" as Waits

// The wallet forms driven as a user does: typing into the fields and
// tapping the buttons of the real pages on the route stage.
TestCase {
    id: test
    name: "WalletCreatePages"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    // The stage on the window itself: a TestCase is not a visible item.
    function init() {
        createTemporaryObject(stageComponent, test.Window.window.contentItem)
        Navigator.replaceAll("/mainHome")
    }

    // No page of these forms outlives its test.
    function cleanup() {
        Navigator.replaceAll("/mainHome")
        Waits.stageStill(test)
    }

    function typeInto(item, text) {
        item.forceActiveFocus()
        for (const c of text)
            keyClick(c)
    }

    function open(route, args) {
        verify(Navigator.push(route, args || {}))
        Waits.stageStill(test)
        return Navigator.topPage()
    }

    function test_nameThenPassword() {
        let page = open("/walletCreate")
        const next = findChild(page, "nextButton")
        verify(!next.enabled)
        typeInto(findChild(findChild(page, "nameField"), "input"), "Savings")
        verify(next.enabled)

        // A salt typed once only keeps the button disabled.
        mouseClick(findChild(page, "saltToggle"))
        verify(page.controller.saltSelected)
        typeInto(findChild(findChild(page, "saltField"), "input"), "Ab 1-")
        compare(findChild(findChild(page, "saltField"), "input").text, "Ab1")
        verify(!next.enabled)
        // Let the salt row settle before the toggle is tapped again.
        wait(50)
        mouseClick(findChild(page, "saltToggle"))
        tryVerify(() => !page.controller.saltSelected)
        verify(next.enabled)

        mouseClick(next)
        compare(Navigator.current, "/passwordCreate")
        Waits.stageStill(test)
        page = Navigator.topPage()
        const add = findChild(page, "addButton")
        // The rule's note comes in its own kept place: the repeat field stays put.
        const repeat = findChild(page, "repeatField")
        const repeatY = repeat.mapToItem(page, 0, 0).y
        typeInto(findChild(findChild(page, "passwordField"), "input"), "short")
        verify(page.controller.ruleError)
        verify(!add.enabled)
        compare(findChild(page, "ruleNote").opacity, 1)
        compare(repeat.mapToItem(page, 0, 0).y, repeatY)
        compare(findChild(findChild(page, "passwordField"), "strengthLabel").text, Tr.t("weak"))
        const password = findChild(findChild(page, "passwordField"), "input")
        password.selectAll()
        typeInto(password, "Corvid2024")
        verify(!page.controller.ruleError)
        compare(findChild(page, "ruleNote").opacity, 0)
        compare(repeat.mapToItem(page, 0, 0).y, repeatY)
        typeInto(findChild(findChild(page, "repeatField"), "input"), "Corvid2024")
        verify(add.enabled)
    }

    function test_successPageCannotBeLeftBack() {
        open("/successCreatePage", {isFromRestore: true})
        keyClick(Qt.Key_Escape)
        Waits.stageStill(test)
        compare(Navigator.current, "/successCreatePage")
        compare(findChild(Navigator.topPage(), "successText").text, Tr.t("import_success"))
    }

    // The "?" of the confirmation says what the words are for; the words'
    // QR code comes with a title, a warning and a close mark.
    function test_wordPagesExplainAndWarn() {
        let page = open("/wordConfirm")
        mouseClick(findChild(page, "helpButton"))
        let title = null
        tryVerify(() => (title = findChild(Navigator.topPage(), "title")) !== null, 2000)
        compare(title.text, Tr.t("what_is_mnemonic_word"))
        compare(findChild(Navigator.topPage(), "message").text, Tr.t("mnemonic_word_tips_one_content"))
        Waits.stageStill(test)
        mouseClick(findChild(Navigator.topPage(), "leftButton"))
        tryCompare(Navigator, "current", "/wordConfirm")

        page = open("/wordSave")
        mouseClick(findChild(page, "qrButton"))
        Waits.tapAnswered(test, findChild(page, "qrButton"))
        tryVerify(() => findChild(Navigator.topPage(), "qr") !== null, 2000)
        const dialog = Navigator.topPage()
        compare(findChild(dialog, "title").text, Tr.t("mnemonicword"))
        const warning = findChild(dialog, "warning")
        verify(warning.visible)
        compare(warning.text, Tr.t("backup_mnemonicword_tips2"))
        Waits.stageStill(test)
        mouseClick(findChild(dialog, "closeMark"))
        tryCompare(Navigator, "current", "/wordSave")
    }
}
