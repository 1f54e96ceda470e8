import QtQuick
import Corvid.Kit
import Corvid.Services

// The wallet-password prompt: a CustomDialog holding one hidden field of at
// most 50 characters. "Confirm" with an empty field toasts and stays open;
// otherwise the dialog closes and then hands the text, exactly as typed,
// to confirmAction. "Cancel" closes it and then runs leftTapAction.
// Enter confirms, as the right button does. Every opening starts empty.
// A requester (a web page's origin) is named above the field when given.
//   Dialogs.show("CustomEditDialogWidget", {title: Tr.t("input_wallet_password"),
//                hint: Tr.t("input_wallet_password"), confirmAction: password => gate.check(password)})
CustomDialog {
    id: dialog

    property string hint
    property string requester
    property var confirmAction: null
    property var leftTapAction: null
    readonly property int maxLength: 50

    escapeAction: leftAction
    titledControl: input
    leftText: Tr.t("cancel")
    rightText: Tr.t("backuped")

    leftAction: () => {
        dialog.close(undefined)
        input.text = ""
        if (typeof dialog.leftTapAction === "function")
            dialog.leftTapAction()
    }
    rightAction: () => {
        const entered = input.text
        if (entered.length === 0) {
            ToastUtil.show(Tr.t("please_enter_content"))
            return
        }
        dialog.close(undefined)
        // The field does not keep the secret once it is handed over.
        input.text = ""
        if (typeof dialog.confirmAction === "function")
            dialog.confirmAction(entered)
    }

    content: Column {
        width: parent ? parent.width : Ui.w(260)
        spacing: dialog.requester.length > 0 ? Ui.h(10) : 0

        BridgeOriginLine {
            objectName: "requester"
            visible: dialog.requester.length > 0
            origin: dialog.requester
        }

        SearchView {
            id: input
            objectName: "passwordInput"
            width: parent.width
            height: Ui.h(40)
            radius: Ui.r(6)
            hintText: dialog.hint
            field.readerName: dialog.title
            hintFontSize: 15
            hintWeight: Font.Medium
            hintColor: TovColors.hint
            fontSize: 15
            textStyle: TovTextStyle.medium
            field.color: TovColors.key("c_575C60_000000")
            iconColor: Qt.rgba(0, 0, 0, 0.7)
            inputFilter: InputFilter { maxLength: dialog.maxLength }
        }
    }
}
