import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// "/addWalletGroup": a new, empty wallet group.
FormScaffold {
    id: page

    property string routeName
    readonly property GroupAddController controller: Controllers.find("GroupAddController") as GroupAddController

    title: Tr.t("add_group")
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

    GroupNameField {
        text: page.controller.nameText
        problemKey: page.controller.nameProblem
        onChanged: text => page.controller.nameText = text
    }
}
