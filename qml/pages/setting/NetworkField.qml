import QtQuick
import Corvid.Kit
import Corvid.Services

// One field of the network form: label and hint are the same text; a link
// field names the rule its text breaks under it (problemKey) while it breaks one.
Column {
    id: root

    property string key
    property alias text: field.text
    property string problemKey
    property alias inputFilter: field.inputFilter
    property bool editable: true

    signal changed(string text)

    width: parent ? parent.width : 0
    spacing: Ui.h(4)

    TovNormalTextField {
        id: field
        objectName: root.objectName + "Input"
        problem: root.problemKey !== "" ? Tr.t(root.problemKey) : ""
        width: parent.width
        title: Tr.t(root.key)
        hintText: Tr.t(root.key)
        enabled: root.editable
        fontSize: 14
        onChanged: text => root.changed(text)
    }
    FormNote {
        objectName: root.objectName + "Error"
        visible: root.problemKey !== ""
        text: visible ? Tr.t(root.problemKey) : ""
    }
}
