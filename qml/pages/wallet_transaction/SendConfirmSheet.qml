pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// The send's confirmation sheet: what goes where and for what fee, fixed
// when it opens; "complete" closes it and starts the send. Shown over the
// whole window (Dialogs.open), so nothing behind it takes a tap.
DialogFrame {
    id: sheet

    required property SendController controller
    // The values as they were when the sheet opened.
    required property string amount
    required property string receiver
    required property string payer
    required property string fee

    barrierDismissible: true
    bottomSheet: true
    Accessible.name: Tr.t("payment_detail")

    Rectangle {
        objectName: "confirmSheet"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: content.implicitHeight + Ui.h(40)
        radius: Ui.r(16)
        color: TovColors.key("c_FFFFFF_151A26")
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(20) }
            spacing: Ui.h(14)

            Item {
                width: parent.width
                height: Ui.h(30)
                TovText {
                    anchors.centerIn: parent
                    text: Tr.t("payment_detail")
                    size: 17
                    textStyle: TovTextStyle.medium
                }
                Tapped {
                    objectName: "closeSheet"
                    Accessible.name: Tr.t("close")
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Ui.w(30)
                    height: Ui.w(30)
                    onTap: sheet.close(undefined)
                    SvgImage { anchors.centerIn: parent; width: Ui.w(16); height: Ui.w(16); asset: "images/navi_close.svg" }
                }
            }
            TovText {
                objectName: "sheetAmount"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: sheet.amount + " " + sheet.controller.symbol
                size: 26
                textStyle: TovTextStyle.bold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
            Repeater {
                model: [
                    {label: "payment_info", value: sheet.controller.symbol + " " + Tr.t("send")},
                    {label: "receivables_address", value: sheet.receiver},
                    {label: "payment_address", value: sheet.payer},
                    {label: "miners_fees", value: sheet.fee + "\n" + sheet.controller.feeFiatLine}
                ]
                delegate: Item {
                    id: row
                    required property var modelData
                    width: content.width
                    height: Math.max(label.implicitHeight, value.implicitHeight) + Ui.h(8)
                    TovText {
                        id: label
                        // Narrow enough that an address fits on one line.
                        width: Ui.w(84)
                        text: Tr.t(row.modelData.label)
                        size: 13
                        color: TovColors.secondaryText
                        wrapMode: Text.Wrap
                    }
                    TovText {
                        id: value
                        anchors { left: label.right; leftMargin: Ui.w(10); right: parent.right }
                        horizontalAlignment: Text.AlignRight
                        text: row.modelData.value
                        size: 13
                        wrapMode: Text.WrapAnywhere
                    }
                }
            }
            TovFlatButton {
                objectName: "completeButton"
                width: parent.width
                height: Ui.h(45)
                text: Tr.t("complete")
                onTap: {
                    sheet.close(undefined)
                    sheet.controller.submitAction()
                }
            }
        }
    }
}
