import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// "/addAddress": a new entry of the address book.
FormScaffold {
    id: page

    property string routeName
    readonly property AddAddressController controller:
        Controllers.find("AddAddressController") as AddAddressController

    FormHeading { text: Tr.t("new_address") }

    Item { width: 1; height: Ui.h(12) }

    TovNormalTextField {
        objectName: "addressField"
        problem: page.controller.isAddressError ? Tr.t(page.controller.addressErrorKey) : ""
        width: parent.width
        title: Tr.t("address")
        hintText: Tr.t("please_intput_address")
        text: page.controller.address
        fontSize: 14   // a whole address fits the line
        showScan: true
        onScan: page.controller.scanAction()
        onChanged: text => page.controller.setAddress(text)
    }
    FormNote {
        objectName: "addressError"
        visible: page.controller.isAddressError
        text: visible ? Tr.t(page.controller.addressErrorKey) : ""
    }
    Item { width: 1; height: Ui.h(16) }
    TovNormalTextField {
        objectName: "nameField"
        width: parent.width
        title: Tr.t("name")
        hintText: Tr.t("please_intput_name")
        text: page.controller.name
        onChanged: text => page.controller.setName(text)
    }
    Item { width: 1; height: Ui.h(16) }
    TovNormalTextField {
        objectName: "desField"
        width: parent.width
        title: Tr.t("descript")
        hintText: Tr.t("please_intput_desc")
        text: page.controller.des
        onChanged: text => page.controller.setDes(text)
    }

    Item { width: 1; height: Ui.h(40) }

    TovFlatButton {
        objectName: "saveButton"
        width: parent.width
        height: Ui.h(45)
        text: Tr.t("save_qr")
        enabled: page.controller.isCanSave
        onTap: page.controller.submitAction()
    }
}
