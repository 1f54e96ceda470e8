import QtQuick
import Corvid.Kit
import Corvid.Services

// A two-button question in the normal look (white band, blue buttons) or
// the warning look (red band, white title, red confirm). Each button closes
// the dialog and then runs its action; Enter is the confirm button (not in
// a prompt a page caused: askedByPage). A tap beside the card does nothing.
//   TovDialogs.showTovAlertDialog(Tr.t("cancel"), Tr.t("backuped"), Tr.t("delete_group_tips"),
//                                 () => controller.deleteGroup(), Tr.t("warning"))
DialogFrame {
    id: dialog

    property string title
    property string message
    property string cancelText
    property string confirmText
    property bool isNormalType: false
    property var confirmAction: null
    property var cancelAction: null
    // The detail dialog: a scrolling body text in place of the message.
    property bool detail: false

    Accessible.name: title
    enterAction: () => tap(confirmAction)

    readonly property real buttonHeight: detail ? Ui.h(36) : isNormalType ? Ui.h(30) : Ui.h(40)

    function tap(action) {
        dialog.close(undefined)
        if (typeof action === "function")
            action()
    }

    DialogCard {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Math.min(Ui.w(335), parent.width - Ui.w(20))
        radius: Ui.r(18)
        color: TovColors.key("c_FFFFFF_1F2839")
        bottomPadding: Ui.h(24)

        Item { width: 1; height: dialog.isNormalType ? Ui.h(10) : 0 }

        Rectangle {
            objectName: "band"
            width: parent.width
            height: dialog.isNormalType ? Ui.h(40) : Ui.h(55)
            radius: card.radius
            color: dialog.isNormalType ? TovColors.key("c_FFFFFF_1F2839") : TovColors.warning

            // Square lower corners: only the top ones are rounded.
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: parent.radius
                color: parent.color
            }

            TovText {
                objectName: "title"
                anchors.centerIn: parent
                width: parent.width - Ui.w(40)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: dialog.title
                size: 19
                color: dialog.isNormalType ? TovColors.text : "#FFFFFF"
            }
        }

        Item { width: 1; height: Ui.h(12) }

        TovText {
            objectName: "message"
            visible: !dialog.detail
            x: Ui.w(20)
            width: parent.width - Ui.w(40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.message
            size: 17
            color: dialog.isNormalType ? TovColors.secondaryText : TovColors.text
        }

        Flickable {
            id: body
            objectName: "body"
            visible: dialog.detail
            x: Ui.w(20)
            width: parent.width - Ui.w(40)
            height: visible ? Math.max(Ui.h(128), Math.min(Ui.h(300), bodyText.implicitHeight)) : 0
            contentHeight: bodyText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            TextEdit {
                id: bodyText
                width: body.width
                text: dialog.message
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.WrapAnywhere
                font.pixelSize: Ui.sp(17)
                color: TovColors.secondaryText
            }
        }

        Item { width: 1; height: Ui.h(20) }

        Item {
            x: Ui.w(26)
            width: parent.width - Ui.w(52)
            height: dialog.buttonHeight

            Button {
                objectName: "cancelButton"
                anchors.left: parent.left
                width: Math.min(Ui.w(132), (parent.width - Ui.w(8)) / 2)
                height: parent.height
                radius: Ui.r(21)
                text: dialog.cancelText
                fontSize: 16
                color: TovColors.key("c_FFFFFF_1F2839")
                borderColor: dialog.isNormalType ? TovColors.mainBlue : TovColors.line
                textColor: dialog.isNormalType ? TovColors.mainBlue : TovColors.text
                onTap: dialog.tap(dialog.cancelAction)
            }

            TovFlatButton {
                objectName: "confirmButton"
                anchors.right: parent.right
                width: Math.min(Ui.w(132), (parent.width - Ui.w(8)) / 2)
                height: parent.height
                radius: Ui.r(21)
                text: dialog.confirmText
                fontSize: 16
                color: dialog.isNormalType ? TovColors.mainBlue : TovColors.warning
                onTap: dialog.tap(dialog.confirmAction)
            }
        }
    }
}
