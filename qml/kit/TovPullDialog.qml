import QtQuick
import Corvid.Kit
import Corvid.Services

// One choice from a list. Picking an item calls changeAction at once and
// keeps the dialog open; confirm closes it and calls confirmAction with an
// empty text (the pick has already been reported); cancel and a tap beside
// the card close it without calling anything.
//   TovDialogs.showTovPullDialog(Tr.t("cancel"), Tr.t("backuped"), groupName, groupNames,
//                                name => picked = name, () => controller.moveTo(picked), Tr.t("move_group"))
TovInputDialog {
    id: dialog

    property string currentValue
    property var items: []
    property var changeAction: null

    function confirm() {
        dialog.close(undefined)
        if (typeof dialog.confirmAction === "function")
            dialog.confirmAction("") // qmllint disable type
    }

    fieldContent: DropdownButton2Widget {
        objectName: "dropdown"
        anchors.fill: parent
        items: dialog.items
        value: dialog.currentValue
        onChange: text => {
            if (typeof dialog.changeAction === "function")
                dialog.changeAction(text)
        }
    }
}
