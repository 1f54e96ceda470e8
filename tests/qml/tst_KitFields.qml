import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services

// Text fields: strength labels by the password rule and length, the eye toggle, the end element's
// visibility, filters on typed and pasted text, and plain one-line text.
TestCase {
    id: test
    name: "KitFields"
    when: windowShown
    width: 400
    height: 600

    Component {
        id: strengthField
        TovTextField { width: 300; hintText: "Password"; showPasswordLevel: true }
    }

    Component {
        id: toggleField
        TovTextField { width: 300; hintText: "Passphrase"; showObscureToggle: true }
    }

    Component {
        id: plainField
        TovTextField { width: 300; hintText: "Name" }
    }

    TextInput { id: clipboardSource; visible: false }

    // The test case itself is invisible: views are made in its window.
    property Item stage: null
    function initTestCase() { stage = test.Window.window.contentItem }

    function copyToClipboard(text) {
        clipboardSource.text = text
        clipboardSource.selectAll()
        clipboardSource.copy()
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    function label(field) { return findChild(field, "strengthLabel").text }

    function test_strengthLabels_data() {
        return [
            {tag: "short: weak", typed: "Ab1d", key: "weak", image: "images/pass_weak.svg"},
            {tag: "9 characters the rule refuses: weak", typed: "abcdefghi", key: "weak", image: "images/pass_weak.svg"},
            {tag: "8 characters the rule takes: normal", typed: "Abcdef12", key: "normal", image: "images/pass_normal.svg"},
            {tag: "10 characters the rule takes: strong", typed: "Abcdefgh12", key: "strong", image: "images/pass_strong.svg"},
        ]
    }

    function test_strengthLabels(data) {
        const field = createTemporaryObject(strengthField, stage)
        field.forceActiveFocus()
        typeText(data.typed)
        compare(field.text, data.typed)
        compare(label(field), I18n.t(data.key))
        compare(findChild(field, "strengthImage").asset, data.image)
        // Always obscured in the strength mode.
        compare(findChild(field, "input").echoMode, TextInput.Password)
    }

    function test_strengthFollowsDeletion() {
        const field = createTemporaryObject(strengthField, stage)
        field.forceActiveFocus()
        typeText("Abcdefgh12")
        compare(label(field), I18n.t("strong"))
        keyClick(Qt.Key_Backspace)
        compare(label(field), I18n.t("normal"))
        for (let i = 0; i < 5; ++i)
            keyClick(Qt.Key_Backspace)
        compare(field.text, "Abcd")
        compare(label(field), I18n.t("weak"))
    }

    // A text set before the field is shown has its level at once.
    function test_strengthOfAPresetText() {
        const field = createTemporaryObject(strengthField, stage, {text: "Abcdefghij12"})
        compare(field.level, 2)
        compare(label(field), I18n.t("strong"))
    }

    function test_endElementHiddenWhileEmptyAndUnfocused() {
        const field = createTemporaryObject(strengthField, stage)
        verify(!findChild(field, "trailing").visible)
        field.forceActiveFocus()
        verify(findChild(field, "trailing").visible)
        typeText("a")
        stage.forceActiveFocus()
        verify(findChild(field, "trailing").visible)     // holds text
    }

    function test_eyeToggle() {
        const field = createTemporaryObject(toggleField, stage)
        const input = findChild(field, "input")
        field.forceActiveFocus()
        compare(input.echoMode, TextInput.Password)
        compare(findChild(field, "eyeImage").asset, "images/eye_close.svg")
        mouseClick(findChild(field, "eye"))
        compare(input.echoMode, TextInput.Normal)
        compare(findChild(field, "eyeImage").asset, "images/eye_open.svg")
    }

    function test_plainFieldHasNoEndElement() {
        const field = createTemporaryObject(plainField, stage)
        field.forceActiveFocus()
        compare(findChild(field, "input").echoMode, TextInput.Normal)
        verify(!findChild(field, "trailing").visible)
    }

    function test_underlineTurnsBlueOnFocus() {
        const field = createTemporaryObject(plainField, stage)
        const line = findChild(field, "underline")
        compare(line.color, TovColors.line)
        field.forceActiveFocus()
        compare(line.color, TovColors.mainBlue)
    }

    Component {
        id: limitedField
        TovTextField { width: 300; hintText: "Name"; inputFilter: InputFilter { maxLength: 50 } }
    }

    Component {
        id: amountField
        TovNormalTextField { width: 300; title: "Amount"; inputFilter: InputFilter { allowed: "[0-9.]" } }
    }

    Component {
        id: multiField
        TovMultiTextField { width: 300; maxLines: 6; inputFilter: InputFilter { maxLength: 50 } }
    }

    function test_pasteIsFiltered_data() {
        const sixty = "abcdefghij".repeat(6)
        return [
            {tag: "60 into a 50-character field", component: limitedField, clip: sixty,
             expected: sixty.substring(0, 50)},
            {tag: "letters dropped from an amount", component: amountField, clip: "1a2.b3",
             expected: "12.3"},
            {tag: "60 into a 50-character box", component: multiField, clip: sixty,
             expected: sixty.substring(0, 50)},
        ]
    }

    function test_pasteIsFiltered(data) {
        const field = createTemporaryObject(data.component, stage)
        const input = findChild(field, "input") || findChild(field, "area")
        const target = field.maxLines > 1 ? findChild(field, "area") : input
        copyToClipboard(data.clip)
        target.forceActiveFocus()
        target.paste()
        compare(target.text, data.expected)
    }

    // Listeners hear each edit once, with the filtered text.
    function test_changedCarriesTheFilteredText() {
        const field = createTemporaryObject(limitedField, stage)
        let heard = []
        field.changed.connect(text => heard.push(text))
        copyToClipboard("x".repeat(60))
        findChild(field, "input").forceActiveFocus()
        findChild(field, "input").paste()
        compare(heard, ["x".repeat(50)])
        field.text = "set by code"        // not an edit: not heard
        compare(heard.length, 1)
    }

    function test_normalFieldTitleAndBorder() {
        const field = createTemporaryObject(amountField, stage, {title: "", noBorder: true})
        verify(!findChild(field, "title").visible)
        verify(!findChild(field, "underline").visible)
    }

    function test_sendFieldPlaceholderAndReadOnly() {
        const field = createTemporaryObject(sendField, stage)
        compare(findChild(field, "hint").text, " ")
        verify(findChild(field, "input").readOnly)
        compare(findChild(field, "input").text, "TOVC")
    }

    Component {
        id: sendField
        WalletSendTextField { width: 300; hintText: ""; text: "TOVC"; enabled: false }
    }

    function test_searchViewRevealsWithTheSameImage() {
        const view = createTemporaryObject(searchView, stage)
        const input = findChild(view, "input")
        const image = findChild(view, "revealImage").asset
        compare(input.echoMode, TextInput.Password)
        mouseClick(findChild(view, "reveal"))
        compare(input.echoMode, TextInput.Normal)
        compare(findChild(view, "revealImage").asset, image)
    }

    Component {
        id: searchView
        SearchView { width: 260; hintText: "Password" }
    }
}
