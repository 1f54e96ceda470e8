import QtQuick
import Corvid.Kit
import Corvid.WalletImport

// "/walletObserve": an address to follow without a key, and its name.
FormScaffold {
    id: page

    property string routeName
    required property WalletObserveController controller

    ScanHeading {
        text: Tr.t("watch_wallet_desc")
        onScan: page.controller.scanAction()
    }

    Connections {
        target: page.controller
        function onAddressScanned(address) {
            addressField.text = address
            addressField.input.cursorPosition = address.length
        }
    }

    FormLabel { text: Tr.t("wallet_address"); control: addressField }
    TovMultiTextField {
        id: addressField
        objectName: "addressField"
        problem: page.controller.addressError ? Tr.t(page.controller.addressErrorKey) : ""
        readerName: Tr.t("wallet_address")
        width: parent.width
        maxLines: 6
        boxHeight: Ui.h(128)
        fontSize: 18
        onChanged: text => page.controller.setAddress(text)
    }
    FormNote {
        objectName: "addressError"
        visible: page.controller.addressError
        text: visible ? Tr.t(page.controller.addressErrorKey) : ""
    }

    FormLabel { text: Tr.t("please_input_wallet_name"); control: nameField }
    TovTextField {
        id: nameField
        objectName: "nameField"
        width: parent.width
        hintText: Tr.t("please_input_wallet_name")
        inputFilter: InputFilter { maxLength: 50 }
        onChanged: text => page.controller.setName(text)
    }

    Item { width: 1; height: Ui.h(30) }

    TovFlatButton {
        objectName: "addButton"
        width: parent.width
        height: Ui.h(45)
        text: Tr.t("add_wallet")
        enabled: page.controller.addEnabled
        onTap: page.controller.nextAction()
    }
}
