import QtQuick
import Corvid.Kit
import Corvid.WalletCreate

// "/passwordCreate": the wallet password; "add_wallet" makes (or restores)
// the wallet under the loading overlay.
FormScaffold {
    id: page

    property string routeName
    // Its route leaves the lookup to the page, so it is not handed in.
    readonly property PasswordCreateController controller:
        Controllers.find("PasswordCreateController") as PasswordCreateController

    // The page's name, and the field's: said by them, not again by itself.
    readerName: Tr.t("input_wallet_password")
    FormHeading { text: Tr.t("input_wallet_password"); Accessible.ignored: true }

    FormLabel { text: Tr.t("input_wallet_password"); control: password }
    TovTextField {
        id: password
        objectName: "passwordField"
        width: parent.width
        showPasswordLevel: true
        hintText: Tr.t("input_wallet_password")
        onChanged: text => page.controller.setPassword(text)
    }
    FormNote {
        objectName: "ruleNote"
        shown: page.controller.ruleError
        text: Tr.t("password_consists")
    }

    FormLabel { text: Tr.t("please_reset_password_tips"); control: repeat }
    TovTextField {
        id: repeat
        objectName: "repeatField"
        width: parent.width
        showObscureToggle: true
        hintText: Tr.t("please_reset_password_tips")
        onChanged: text => page.controller.setPasswordRepeat(text)
    }
    FormNote {
        objectName: "mismatchNote"
        shown: page.controller.mismatch
        text: Tr.t("passwords_inconsistent")
    }

    Item { width: 1; height: Ui.h(30) }

    TovFlatButton {
        objectName: "addButton"
        width: parent.width
        height: Ui.h(45)
        text: Tr.t("add_wallet")
        enabled: page.controller.buttonEnabled && !page.controller.busy
        onTap: {
            password.field.focus = false
            repeat.field.focus = false
            page.controller.createBtnAction()
        }
    }
}
