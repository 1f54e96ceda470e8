import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletTransaction

// "/editAddress": changes or deletes the entry it was opened with.
TovScaffold {
    id: page

    property string routeName
    readonly property EditAddressController controller:
        Controllers.find("EditAddressController") as EditAddressController

    title: Tr.t("edit_address")
    onBack: Navigator.back()
    actions: [
        Tapped {
            objectName: "saveButton"
            width: saveText.implicitWidth
            height: Ui.h(30)
            onTap: page.controller.submitAction()
            TovText {
                id: saveText
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("save_qr")
                size: 15
                color: TovColors.mainBlue
            }
        }
    ]

    Connections {
        target: page.controller
        function onConfirmDelete() {
            Dialogs.show("CustomDialog", {
                title: Tr.t("kind_tips_hint"),
                message: Tr.t("delete_this_address"),
                messageColor: TovColors.warning,
                rightAction: dialog => {
                    dialog.close(true)
                    page.controller.deleteAction()
                }
            })
        }
    }

    Column {
        x: Ui.w(15)
        y: Ui.h(15)
        width: parent.width - 2 * Ui.w(15)
        spacing: Ui.h(30)

        TovShadowContainer {
            width: parent.width
            height: fields.height + 2 * Ui.h(10)

            Column {
                id: fields
                x: Ui.w(15)
                y: Ui.h(10)
                width: parent.width - 2 * Ui.w(15)

                TovNormalTextField {
                    objectName: "addressField"
                    problem: page.controller.isAddressError ? Tr.t(page.controller.addressErrorKey) : ""
                    width: parent.width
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
                    bottomPadding: Ui.h(6)
                }
                TovNormalTextField {
                    objectName: "nameField"
                    width: parent.width
                    hintText: Tr.t("name")
                    text: page.controller.name
                    onChanged: text => page.controller.setName(text)
                }
                TovNormalTextField {
                    objectName: "desField"
                    width: parent.width
                    hintText: Tr.t("descript")
                    noBorder: true
                    text: page.controller.des
                    onChanged: text => page.controller.setDes(text)
                }
            }
        }

        TovFlatButton {
            objectName: "deleteButton"
            width: parent.width
            height: Ui.h(45)
            text: Tr.t("delete")
            color: enabled ? TovColors.warning : TovColors.disabled
            enabled: page.controller.isCanSave
            onTap: page.controller.deleteBtnAction()
        }
    }
}
