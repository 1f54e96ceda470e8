pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// The confirmation sheet of a governance transaction (a lock or unlock, a
// family join or leave): the amount when there is one, where it goes, the
// fee and the transaction's context, fixed when the sheet opens. A tap
// beside the card closes it; "backuped" closes it and then runs `confirmed`.
DialogFrame {
    id: sheet

    required property string amountText     // "": no amount line
    required property string paymentText
    required property string payer
    required property string feeText
    required property string feeFiatText
    required property string contextText
    required property var confirmed

    barrierDismissible: true
    Accessible.name: Tr.t("authorize_transfer")

    Rectangle {
        objectName: "lockConfirmSheet"
        anchors.centerIn: parent
        width: parent.width - Ui.w(80)
        height: content.implicitHeight + Ui.h(40)
        radius: Ui.r(12)
        color: TovColors.key("c_FFFFFF_151A26")
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(18) }
            spacing: Ui.h(12)

            TovText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Tr.t("authorize_transfer")
                size: 17
                textStyle: TovTextStyle.medium
            }
            TovText {
                objectName: "sheetAmount"
                visible: sheet.amountText.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: sheet.amountText
                size: 24
                textStyle: TovTextStyle.bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
            DetailRows {
                width: parent.width
                spacing: content.spacing
                labelWidth: Ui.w(60)
                gap: Ui.w(8)
                linePadding: Ui.h(6)
                rows: [
                    {label: "payment_details", value: sheet.paymentText},
                    {label: "receivables_address", value: "INSTANCE"},
                    {label: "payment_address", value: sheet.payer, copy: sheet.payer},
                    {label: "miners_fees", value: sheet.feeText + "\n" + sheet.feeFiatText}
                ]
            }
            Item {
                width: parent.width
                height: Ui.h(98) + contextLabel.implicitHeight
                TovText {
                    id: contextLabel
                    text: Tr.t("transfer_context")
                    size: 13
                    color: TovColors.secondaryText
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: Ui.h(92)
                    radius: Ui.r(6)
                    color: TovColors.field
                    Flickable {
                        id: contextBox
                        objectName: "contextBox"
                        anchors { fill: parent; margins: Ui.w(6) }
                        contentHeight: contextText.implicitHeight
                        clip: true
                        TovText {
                            id: contextText
                            width: contextBox.width
                            text: sheet.contextText
                            size: 12
                            wrapMode: Text.WrapAnywhere
                        }
                    }
                    Tapped {
                        anchors.fill: parent
                        Accessible.name: Tr.t("transfer_context")
                        onTap: CommonUtils.copy(sheet.contextText, Tr.t("copy_to_clipboard"))
                    }
                }
            }
            Row {
                width: parent.width
                spacing: Ui.w(12)
                TovFlatButton {
                    objectName: "sheetCancel"
                    width: (parent.width - parent.spacing) / 2
                    height: Ui.h(40)
                    type: TovFlatButton.Border
                    text: Tr.t("cancel")
                    onTap: sheet.close(undefined)
                }
                TovFlatButton {
                    objectName: "sheetConfirm"
                    width: (parent.width - parent.spacing) / 2
                    height: Ui.h(40)
                    text: Tr.t("backuped")
                    onTap: {
                        // Once the sheet's route is gone, so the gate's dialog opens on the page.
                        Qt.callLater(sheet.confirmed)   // qmllint disable type
                        sheet.close(undefined)
                    }
                }
            }
        }
    }
}
