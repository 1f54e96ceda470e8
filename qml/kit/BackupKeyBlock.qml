import QtQuick
import Corvid.Kit

// The key of a data back-up file: its label, the obscured field (20
// characters at most) and the blue tips under it.
//   BackupKeyBlock { tips: Tr.t("export_kind_tips_content"); onKeyEdited: text => controller.setKey(text) }
Column {
    id: block

    property string tips
    property alias labelColor: label.color
    property alias fieldHeight: field.height

    signal keyEdited(string text)

    width: parent ? parent.width : implicitWidth

    FormLabel {
        id: label
        topPadding: 0
        size: 14
        text: Tr.t("data_encryption_key")
        control: field
    }
    TovBorderTextField {
        id: field
        objectName: "keyField"
        width: parent.width
        height: Ui.h(45)
        obscured: true
        field.readerName: label.text
        inputFilter: InputFilter { maxLength: 20 }
        onChanged: text => block.keyEdited(text)
    }
    TovText {
        width: parent.width
        wrapMode: Text.Wrap
        size: 14
        color: TovColors.mainBlue
        text: Tr.t("kind_tips") + "\n" + block.tips
    }
}
