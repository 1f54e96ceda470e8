import QtQuick
import Corvid.Kit
import Corvid.Services

// The group form's one field: "Group name" as label and hint, and under it
// the rule the name breaks (problemKey) while it breaks one.
Column {
    id: root

    property alias text: field.text
    property string problemKey

    signal changed(string text)

    width: parent ? parent.width : 0
    spacing: Ui.h(4)

    TovNormalTextField {
        id: field
        objectName: "nameField"
        problem: root.problemKey !== "" ? Tr.t(root.problemKey) : ""
        width: parent.width
        title: Tr.t("group_name")
        hintText: Tr.t("group_name")
        onChanged: text => root.changed(text)
    }
    FormNote {
        objectName: "nameError"
        visible: root.problemKey !== ""
        text: visible ? Tr.t(root.problemKey) : ""
    }
}
