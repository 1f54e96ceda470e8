import QtQuick
import Corvid.Kit

// The optional seed passphrase ("salt") of the wallet forms: the "Set salt
// value?" box and, while it is ticked, the passphrase typed twice with a
// note when the two differ. Clearing the box empties both fields.
//   SaltFields { checked: controller.saltSelected; mismatch: controller.saltMismatch
//                onToggled: controller.changeSaltBoxSelected()
//                onSaltEdited: text => controller.setSalt(text)
//                onRepeatEdited: text => controller.setSaltRepeat(text) }
Column {
    id: block

    property bool checked: false
    property bool mismatch: false
    // Whether the box is offered (the fields follow `checked` alone).
    property bool boxVisible: true
    // The characters the fields take (a character class); "" takes any.
    property string allowed: ""

    signal toggled()
    signal saltEdited(string text)
    signal repeatEdited(string text)

    width: parent ? parent.width : implicitWidth
    spacing: Ui.h(4)
    visible: boxVisible || checked

    onCheckedChanged: if (!checked) { salt.text = ""; saltRepeat.text = "" }

    CheckRow {
        boxName: "saltBox"
        toggleName: "saltToggle"
        visible: block.boxVisible
        label: Tr.t("set_salt")
        checked: block.checked
        onToggled: block.toggled()
    }

    Column {
        width: parent.width
        visible: block.checked
        spacing: block.spacing

        FormLabel { text: Tr.t("set_salt_value"); topPadding: 0; control: salt }
        TovTextField {
            id: salt
            objectName: "saltField"
            width: parent.width
            showObscureToggle: true
            hintText: Tr.t("set_salt_value")
            inputFilter: InputFilter { allowed: block.allowed }
            onChanged: text => block.saltEdited(text)
        }
        FormLabel { text: Tr.t("repeat_salt_value"); control: saltRepeat }
        TovTextField {
            id: saltRepeat
            objectName: "saltRepeatField"
            width: parent.width
            showObscureToggle: true
            hintText: Tr.t("repeat_salt_value")
            inputFilter: InputFilter { allowed: block.allowed }
            onChanged: text => block.repeatEdited(text)
        }
        FormNote {
            objectName: "saltMismatchNote"
            shown: block.mismatch
            text: Tr.t("passwords_inconsistent")
        }
    }
}
