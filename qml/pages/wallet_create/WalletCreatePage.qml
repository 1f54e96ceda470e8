import QtQuick
import Corvid.Kit
import Corvid.WalletCreate

// "/walletCreate": the new wallet's name and optional salt value.
FormScaffold {
    id: page

    property string routeName
    required property WalletCreateController controller

    FormHeading { text: Tr.t("add_wallet") }

    FormLabel { text: Tr.t("please_input_wallet_name"); control: nameField }
    TovTextField {
        id: nameField
        objectName: "nameField"
        width: parent.width
        hintText: Tr.t("please_input_wallet_name")
        inputFilter: InputFilter { maxLength: 50 }
        onChanged: text => page.controller.setName(text)
    }

    SaltFields {
        checked: page.controller.saltSelected
        mismatch: page.controller.saltMismatch
        allowed: "[A-Za-z0-9]"
        onToggled: page.controller.changeSaltBoxSelected()
        onSaltEdited: text => page.controller.setSalt(text)
        onRepeatEdited: text => page.controller.setSaltRepeat(text)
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
