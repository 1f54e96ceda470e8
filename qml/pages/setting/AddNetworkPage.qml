import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// "/addNetwork": adds a network, shows a built-in one read-only, or changes
// or deletes one the user added.
FormScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property EditNodeController controller
    readonly property bool editable: controller.pageType !== "view"

    title: controller.pageType === "edit" ? Tr.t("node_edit_networkname_title")
         : controller.pageType === "view" ? Tr.t("node_add_network_view")
         : Tr.t("node_add_networkname_title")
    actions: [
        Tapped {
            objectName: "saveButton"
            visible: page.editable
            width: saveText.implicitWidth
            height: Ui.h(30)
            onTap: page.controller.save()
            TovText {
                id: saveText
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("save_qr")
                size: 15
                color: TovColors.mainBlue
            }
        }
    ]

    NetworkField {
        objectName: "nameField"
        key: "node_add_networkname"
        inputFilter: InputFilter { maxLength: page.controller.nameLimit }
        text: page.controller.nameText
        editable: page.editable
        onChanged: text => page.controller.changeName(text)
    }
    NetworkField {
        objectName: "domainField"
        key: "domain_name"
        text: page.controller.domainText
        problemKey: page.controller.domainProblem
        editable: page.editable
        onChanged: text => page.controller.changeDomain(text)
    }
    NetworkField {
        objectName: "scanField"
        key: "node_add_scanurl"
        text: page.controller.scanText
        problemKey: page.controller.scanProblem
        editable: page.editable
        onChanged: text => page.controller.changeScan(text)
    }
    NetworkField {
        objectName: "nodeField"
        key: "node_add_nodeurl"
        text: page.controller.nodeText
        problemKey: page.controller.nodeProblem
        editable: page.editable
        onChanged: text => page.controller.changeNode(text)
    }
    NetworkField {
        objectName: "serviceField"
        key: "node_add_service_url"
        text: page.controller.serviceText
        problemKey: page.controller.serviceProblem
        editable: page.editable
        onChanged: text => page.controller.changeService(text)
    }
    Item { width: 1; height: Ui.h(10) }
    TovFlatButton {
        objectName: "deleteButton"
        visible: page.controller.pageType === "edit"
        width: parent.width
        height: Ui.h(45)
        text: Tr.t("delete")
        color: TovColors.warning
        onTap: TovDialogs.showTovAlertDialog(Tr.t("cancel"), Tr.t("backuped"), Tr.t("delete_node_tips"),
                                             () => page.controller.clearNode(), Tr.t("warning"))
    }
}
