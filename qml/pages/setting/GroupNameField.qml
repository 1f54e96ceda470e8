import QtQuick
import Corvid.Kit
import Corvid.Services

// The group form's one field: "Group name" as label and hint.
TovNormalTextField {
    objectName: "nameField"
    width: parent ? parent.width : 0
    title: Tr.t("group_name")
    hintText: Tr.t("group_name")
}
