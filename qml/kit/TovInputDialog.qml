import QtQuick
import Corvid.Kit
import Corvid.Services

// One line of text to enter (at most 50 characters). Confirm with an empty
// field toasts and stays; otherwise the dialog closes and confirmAction gets
// the text as typed. Cancel and a tap beside the card close it; Enter
// confirms.
// The pull variant (TovPullDialog) shares the card.
//   TovDialogs.showTovInputDialog(Tr.t("cancel"), Tr.t("backuped"), name, Tr.t("wallet_name"),
//                                 text => controller.rename(text), Tr.t("rename"))
DialogFrame {
    id: dialog

    property string title
    property string cancelText
    property string confirmText
    property alias text: input.text
    property string hint
    property var confirmAction: null
    // The box's content in place of the text field (the pull dialog's list).
    property alias fieldContent: fieldSlot.data
    readonly property bool hasFieldContent: fieldSlot.children.length > 0

    barrierDismissible: true
    Accessible.name: title
    enterAction: confirm

    // Confirm of the input variant; the pull variant replaces it.
    function confirm() {
        const entered = input.text
        if (entered.length === 0) {
            ToastUtil.show(Tr.t("please_enter_content"))
            return
        }
        dialog.close(undefined)
        if (typeof dialog.confirmAction === "function")
            dialog.confirmAction(entered) // qmllint disable type
    }

    DialogCard {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Math.min(Ui.w(315) + 2 * Ui.w(22), parent.width - Ui.w(20))
        radius: Ui.r(18)
        color: TovColors.key("c_FFFFFF_1F2839")
        topPadding: Ui.h(24)
        bottomPadding: Ui.h(24)
        sidePadding: Ui.w(22)

        FormLabel {
            objectName: "title"
            topPadding: 0
            horizontalAlignment: Text.AlignHCenter
            text: dialog.title
            control: input
            textStyle: TovTextStyle.m1
            size: 19
        }

        Item { width: 1; height: Ui.h(16) }

        Rectangle {
            id: fieldBox
            objectName: "fieldBox"
            width: parent.width
            height: Ui.h(46)
            radius: Ui.r(7)
            color: TovColors.field

            Item {
                id: fieldSlot
                anchors.fill: parent
            }

            KitTextField {
                id: input
                objectName: "input"
                visible: !dialog.hasFieldContent
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.leftMargin: Ui.w(12)
                anchors.rightMargin: Ui.w(12)
                fontSize: 16
                hintText: dialog.hint
                readerName: dialog.title
                note: dialog.hint
                inputFilter: InputFilter { maxLength: 50 }
                Component.onCompleted: {
                    if (!dialog.hasFieldContent)
                        forceActiveFocus()
                }
            }
        }

        Item { width: 1; height: Ui.h(40) }

        Row {
            width: parent.width
            height: Ui.h(32)
            spacing: Ui.w(16)

            TovFlatButton {
                objectName: "cancelButton"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                type: TovFlatButton.Border
                fontSize: 15
                text: dialog.cancelText
                onTap: dialog.close(undefined)
            }

            TovFlatButton {
                objectName: "confirmButton"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                fontSize: 15
                text: dialog.confirmText
                onTap: dialog.confirm()
            }
        }
    }
}
