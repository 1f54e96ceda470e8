pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// The send's confirmation sheet: what goes where and for what fee, fixed
// when it opens; "complete" closes it and starts the send. Shown over the
// whole window (Dialogs.open), so nothing behind it takes a tap.
BottomSheetFrame {
    id: sheet

    required property SendController controller
    // The values as they were when the sheet opened.
    required property string amount
    required property string receiver
    required property string payer
    required property string fee

    title: Tr.t("payment_detail")
    cardName: "confirmSheet"
    // Heard as the sheet opens: what goes where, and for what fee.
    Accessible.description: amountText.text + ", " + details.heard

    TovText {
        id: amountText
        objectName: "sheetAmount"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: sheet.amount + " " + sheet.controller.symbol
        size: 26
        textStyle: TovTextStyle.bold
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
    }
    DetailRows {
        id: details
        width: parent.width
        spacing: sheet.spacing
        rows: [
            {label: "payment_info", value: sheet.controller.symbol + " " + Tr.t("send")},
            {label: "receivables_address", value: sheet.receiver},
            {label: "payment_address", value: sheet.payer},
            {label: "miners_fees", value: sheet.fee + "\n" + sheet.controller.feeFiatLine}
        ]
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
