import QtQuick
import QtTest
import Corvid.Kit

// The form pieces the wallet screens share: the salt block (the box, the
// passphrase typed twice, its filter and the mismatch note) and the key of
// a data back-up.
TestCase {
    id: test
    name: "KitForms"
    when: windowShown
    width: 400
    height: 600

    Component {
        id: saltBlock
        SaltFields {
            id: block
            width: 300
            property var edits: []
            onToggled: checked = !checked
            onSaltEdited: text => edits.push("salt:" + text)
            onRepeatEdited: text => edits.push("repeat:" + text)
        }
    }

    Component {
        id: keyBlock
        BackupKeyBlock {
            width: 300
            property string key
            tips: "tips"
            onKeyEdited: text => key = text
        }
    }

    property Item stage: null
    function initTestCase() { stage = test.Window.window.contentItem }

    function typeInto(item, text) {
        item.forceActiveFocus()
        for (const c of text)
            keyClick(c)
    }

    function input(block, name) { return findChild(findChild(block, name), "input") }

    function test_fieldsFollowTheBox() {
        const block = createTemporaryObject(saltBlock, stage)
        verify(block.visible)
        verify(!findChild(block, "saltField").visible)
        mouseClick(findChild(block, "saltToggle"))
        verify(block.checked)
        verify(findChild(block, "saltField").visible)
        typeInto(input(block, "saltField"), "Ab1")
        typeInto(input(block, "saltRepeatField"), "Ab2")
        compare(block.edits[block.edits.length - 1], "repeat:Ab2")
        verify(block.edits.indexOf("salt:Ab1") >= 0)

        // Clearing the box empties both fields.
        block.checked = false
        compare(input(block, "saltField").text, "")
        compare(input(block, "saltRepeatField").text, "")
        verify(!findChild(block, "saltField").visible)
    }

    // The note shows in a place kept for it: nothing below it moves.
    function test_mismatchNote() {
        const block = createTemporaryObject(saltBlock, stage, {checked: true})
        const note = findChild(block, "saltMismatchNote")
        const height = block.height
        compare(note.opacity, 0)
        block.mismatch = true
        compare(note.opacity, 1)
        compare(block.height, height)
    }

    function test_filter_data() {
        return [
            {tag: "letters and digits", allowed: "[A-Za-z0-9]", typed: "Ab 1-", kept: "Ab1"},
            {tag: "any", allowed: "", typed: "Ab 1-", kept: "Ab 1-"},
        ]
    }

    function test_filter(data) {
        const block = createTemporaryObject(saltBlock, stage, {checked: true, allowed: data.allowed})
        typeInto(input(block, "saltField"), data.typed)
        compare(input(block, "saltField").text, data.kept)
        typeInto(input(block, "saltRepeatField"), data.typed)
        compare(input(block, "saltRepeatField").text, data.kept)
    }

    // Without the box (a key has no passphrase) the block takes no room.
    function test_noBoxNoRoom() {
        const block = createTemporaryObject(saltBlock, stage, {boxVisible: false})
        verify(!block.visible)
        block.checked = true
        verify(block.visible)
        verify(!findChild(block, "saltToggle").visible)
    }

    function test_backupKeyIsCutAt20() {
        const block = createTemporaryObject(keyBlock, stage)
        const field = findChild(findChild(block, "keyField"), "input")
        typeInto(field, "Abcdefghijklmnopqr12XYZ")
        compare(field.text, "Abcdefghijklmnopqr12")
        compare(block.key, "Abcdefghijklmnopqr12")
        compare(field.echoMode, TextInput.Password)
    }
}
