import QtQuick
import Corvid.Kit
import Corvid.WalletCreate

// "/walletCreate": the new wallet's name and optional salt value.
FormScaffold {
    id: page

    property string routeName
    required property WalletCreateController controller

    FormHeading { text: Tr.t("add_wallet") }

    FormLabel { text: Tr.t("please_input_wallet_name") }
    TovTextField {
        objectName: "nameField"
        width: parent.width
        hintText: Tr.t("please_input_wallet_name")
        inputFilter: InputFilter { maxLength: 50 }
        onChanged: text => page.controller.setName(text)
    }

    SaltCheckRow {
        checked: page.controller.saltSelected
        onToggled: page.controller.changeSaltBoxSelected()
    }

    Column {
        width: parent.width
        visible: page.controller.saltSelected
        spacing: Ui.h(4)
        // A cleared box empties both fields.
        readonly property bool open: page.controller.saltSelected
        onOpenChanged: if (!open) { salt.text = ""; saltRepeat.text = "" }

        FormLabel { text: Tr.t("set_salt_value"); topPadding: 0 }
        TovTextField {
            id: salt
            objectName: "saltField"
            width: parent.width
            showObscureToggle: true
            hintText: Tr.t("set_salt_value")
            inputFilter: InputFilter { allowed: "[A-Za-z0-9]" }
            onChanged: text => page.controller.setSalt(text)
        }
        FormLabel { text: Tr.t("repeat_salt_value") }
        TovTextField {
            id: saltRepeat
            objectName: "saltRepeatField"
            width: parent.width
            showObscureToggle: true
            hintText: Tr.t("repeat_salt_value")
            inputFilter: InputFilter { allowed: "[A-Za-z0-9]" }
            onChanged: text => page.controller.setSaltRepeat(text)
        }
        FormNote {
            visible: page.controller.saltMismatch
            text: Tr.t("passwords_inconsistent")
        }
    }

    Item { width: 1; height: Ui.h(30) }

    TovFlatButton {
        objectName: "nextButton"
        width: parent.width
        height: Ui.h(45)
        text: Tr.t("next_step")
        enabled: page.controller.nextEnabled
        onTap: page.controller.nextAction()
    }
}
