import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell

// The question about an earlier payment (settled long ago, or on its way
// for long), as the transaction road shows it: a reflex Enter or Escape
// never pays again; only its "Pay again" button does.
TestCase {
    id: test
    name: "RepeatQuestion"
    when: windowShown

    property var root: null

    Component {
        id: rootComponent
        Main {}
    }

    function init() {
        root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        verify(Navigator.replaceAll("/WelcomePage"))
    }

    // Shown as the road shows it, laid out and holding the keyboard.
    function ask(settled) {
        testRepeatQuestion.ask("0x5eed" + "7".repeat(60), settled)
        const dialog = Navigator.topPage()
        verify(dialog !== null)
        compare(dialog.title, I18n.t("repeat_question_title"))
        waitForRendering(dialog)
        tryVerify(() => !findChild(root, "transitionShield").enabled, 3000, "the stage stands still")
        tryVerify(() => dialog.activeFocus)
        return dialog
    }

    function test_keysAnswerCancel_data() {
        return [
            {tag: "Enter, settled long ago", key: Qt.Key_Return, settled: true},
            {tag: "keypad Enter, settled long ago", key: Qt.Key_Enter, settled: true},
            {tag: "Escape, settled long ago", key: Qt.Key_Escape, settled: true},
            {tag: "Enter, on its way for long", key: Qt.Key_Return, settled: false},
            {tag: "Escape, on its way for long", key: Qt.Key_Escape, settled: false},
        ]
    }

    function test_keysAnswerCancel(data) {
        const dialog = ask(data.settled)
        keyClick(data.key)
        tryVerify(() => testRepeatQuestion.answered, 3000, "the question was answered")
        console.log("the pay-again question answered", testRepeatQuestion.answer, "to", data.tag)
        compare(testRepeatQuestion.answer, false)
        tryVerify(() => Navigator.topPage() !== dialog)
    }

    function test_payAgainByItsButtonOnly() {
        const dialog = ask(true)
        const payAgain = findChild(dialog, "rightButton")
        compare(payAgain.text, I18n.t("repeat_question_pay_again"))
        mouseClick(payAgain)
        tryVerify(() => testRepeatQuestion.answered, 3000, "the question was answered")
        compare(testRepeatQuestion.answer, true)
    }
}
