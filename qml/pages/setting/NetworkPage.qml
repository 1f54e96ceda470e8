pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// "/network": the networks the wallet can work with, the active one framed.
// A tap on a card makes its network active; its button opens the form.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property NodeSettingController controller

    title: Tr.t("node_switch")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()
    actions: [
        Tapped {
            objectName: "addButton"
            Accessible.name: Tr.t("node_add_networkname_title")
            width: Ui.w(28)
            height: Ui.w(28)
            onTap: page.controller.openAddNetwork()
            SvgImage { anchors.centerIn: parent; width: Ui.w(22); height: Ui.w(22); asset: "images/add_new.svg"; color: TovColors.icon }
        }
    ]

    TovText {
        id: caption
        objectName: "networkCaption"
        x: Ui.w(16)
        y: Ui.h(12)
        width: parent.width - 2 * Ui.w(16)
        text: Tr.t("node_network_title")
        size: 14
        color: TovColors.secondaryText
    }

    ListView {
        id: list
        objectName: "networkList"
        anchors { top: caption.bottom; topMargin: Ui.h(12); bottom: parent.bottom; left: parent.left
                  right: parent.right; leftMargin: Ui.w(16); rightMargin: Ui.w(16) }
        clip: true
        spacing: Ui.h(12)
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller.networkList

        delegate: NetworkCard {
            width: list.width
            onSwitchTapped: row => page.controller.switchCurrentNode(row)
            onOpenTapped: row => page.controller.openNetwork(row)
        }
    }
}
