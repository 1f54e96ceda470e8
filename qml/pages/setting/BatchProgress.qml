import QtQuick
import Corvid.Kit
import Corvid.Services

// A batch under way: "n / N" with its bar, and a way to stop it.
Column {
    id: root

    property int done: 0
    property int total: 0

    signal cancel()

    spacing: Ui.h(10)

    TovText {
        objectName: "progressText"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.done + " / " + root.total
        size: 15
    }
    Rectangle {
        width: parent.width
        height: Ui.h(6)
        radius: height / 2
        color: TovColors.field

        Rectangle {
            width: root.total > 0 ? parent.width * root.done / root.total : 0
            height: parent.height
            radius: parent.radius
            color: TovColors.mainBlue
        }
    }
    TovFlatButton {
        objectName: "cancelButton"
        width: parent.width
        type: TovFlatButton.Border
        text: Tr.t("cancel")
        onTap: root.cancel()
    }
}
