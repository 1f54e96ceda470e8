import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// "/batchCreate": a batch name, one password typed twice and a quantity;
// "Create" makes the wallets, showing how many are done, with a way out.
FormScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property BatchCreateController controller

    title: Tr.t("batch_create")

    FormLabel { text: Tr.t("batch_name") }
    TovBorderTextField {
        objectName: "nameField"
        width: parent.width
        hintText: Tr.t("please_input_batch_name")
        enabled: !page.controller.isCreating
        onChanged: text => page.controller.nameText = text
    }
    FormLabel { text: Tr.t("password") + ":" }
    TovBorderTextField {
        objectName: "pwdField"
        problem: page.controller.isPwdError ? Tr.t(page.controller.pwdErrorKey) : ""
        width: parent.width
        obscured: true
        field.hintFontSize: 12   // the longest hints fit a narrow window
        hintText: Tr.t("please_input_wallet_password")
        enabled: !page.controller.isCreating
        onChanged: text => page.controller.setPwdText(text)
    }
    FormNote {
        objectName: "pwdError"
        visible: page.controller.isPwdError
        text: visible ? Tr.t(page.controller.pwdErrorKey) : ""
    }
    TovBorderTextField {
        objectName: "pwdRepeatField"
        problem: page.controller.isPwdRepeatError ? Tr.t("passwords_inconsistent") : ""
        width: parent.width
        obscured: true
        field.hintFontSize: 12
        hintText: Tr.t("please_input_again_wallet_password")
        enabled: !page.controller.isCreating
        onChanged: text => page.controller.setPwdRepeatText(text)
    }
    FormNote {
        objectName: "pwdRepeatError"
        visible: page.controller.isPwdRepeatError
        text: visible ? Tr.t("passwords_inconsistent") : ""
    }
    FormLabel { text: Tr.t("create_quantity") }
    TovBorderTextField {
        objectName: "numField"
        problem: page.controller.isNumError ? Tr.t("batch_quantity_range") : ""
        width: parent.width
        hintText: Tr.t("max_quantity")
        inputMethodHints: Qt.ImhDigitsOnly
        inputFilter: InputFilter { maxLength: 3; allowed: "[0-9]" }
        enabled: !page.controller.isCreating
        onChanged: text => page.controller.numText = text
    }
    FormNote {
        objectName: "numError"
        visible: page.controller.isNumError
        text: visible ? Tr.t("batch_quantity_range") : ""
    }
    TovText {
        width: parent.width
        topPadding: Ui.h(12)
        wrapMode: Text.Wrap
        text: Tr.t("warn_tips") + "\n" + Tr.t("batch_create_tips")
        size: 13
        color: TovColors.warning
    }
    Item { width: 1; height: Ui.h(20) }
    TovFlatButton {
        objectName: "createButton"
        visible: !page.controller.isCreating
        width: parent.width
        text: Tr.t("add_wallet")
        enabled: page.controller.isNextEnabled
        onTap: {
            page.forceActiveFocus()
            page.controller.nextAction()
        }
    }
    BatchProgress {
        objectName: "progress"
        visible: page.controller.isCreating
        width: parent.width
        done: page.controller.doneCount
        total: page.controller.totalCount
        onCancel: page.controller.cancelAction()
    }
}
