import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// "/editWalletGroup": renames the group, or deletes it after the question,
// the password and the result dialog (whose close leaves the page too).
FormScaffold {
    id: page

    property string routeName
    readonly property GroupEditController controller: Controllers.find("GroupEditController") as GroupEditController

    title: Tr.t("edit_group")
    actions: [
        Tapped {
            objectName: "saveButton"
            // Enter in the name saves, as on any form.
            submits: true
            width: saveText.implicitWidth
            height: Ui.h(30)
            onTap: page.controller.saveAction()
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
        function onDeleteRefused(reasonKey: string) {
            Dialogs.show("WalletCommonDialog", {type: WalletCommonDialog.Warning, singleButton: true,
                                                title: Tr.t("delete_failed"), message: Tr.t(reasonKey),
                                                leftText: Tr.t("close")})
        }
        function onDeleteFinished(deleted: bool) {
            Dialogs.show("WalletCommonDialog", {
                type: deleted ? WalletCommonDialog.Success : WalletCommonDialog.Fail, singleButton: true,
                title: Tr.t(deleted ? "delete_success" : "delete_failed"),
                message: Tr.t(deleted ? "group_deleted_successfully" : "group_deletion_failed"),
                leftText: Tr.t("close"), backRefused: true
            }, () => Navigator.back())
        }
    }

    GroupNameField {
        text: page.controller.nameText
        problemKey: page.controller.nameProblem
        onChanged: text => page.controller.nameText = text
    }
    Item { width: 1; height: Ui.h(30) }
    TovFlatButton {
        objectName: "deleteButton"
        submits: false          // Enter saves the name; deleting is only ever pressed
        width: parent.width
        height: Ui.h(45)
        text: Tr.t("delete")
        enabled: page.controller.hasName
        color: enabled ? TovColors.warning : TovColors.disabled
        onTap: TovDialogs.showTovAlertDialog(Tr.t("cancel"), Tr.t("backuped"), Tr.t("delete_group_tips"),
                                             () => page.controller.deleteAction(), Tr.t("warning"))
    }
}
