pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// "/walletGroup": every wallet group with its wallet count; the add icon
// and each group's "Modify" open the two forms, and the list reloads when
// they close.
TovScaffold {
    id: page

    property string routeName
    readonly property WalletGroupController controller:
        Controllers.find("WalletGroupController") as WalletGroupController

    title: Tr.t("group_management")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()
    actions: [
        Tapped {
            objectName: "addButton"
            Accessible.name: Tr.t("add_group")
            width: Ui.w(28)
            height: Ui.w(28)
            onTap: page.controller.openAddGroup()
            SvgImage { anchors.centerIn: parent; width: Ui.w(22); height: Ui.w(22); asset: "images/add_new.svg"; color: TovColors.icon }
        }
    ]

    ListView {
        id: list
        objectName: "groupList"
        anchors.fill: parent
        anchors.margins: Ui.w(16)
        clip: true
        spacing: Ui.h(12)
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller ? page.controller.groupList : null

        delegate: Rectangle {
            id: card

            required property int index
            required property string titleText
            required property bool showModify

            objectName: "groupCard" + index
            width: list.width
            height: Ui.h(56)
            radius: Ui.r(8)
            color: TovColors.key("c_FFFFFF_1F2839")

            SvgImage {
                id: icon
                anchors { left: parent.left; leftMargin: Ui.w(14); verticalCenter: parent.verticalCenter }
                width: Ui.w(20)
                height: Ui.w(20)
                asset: "images/settings_wallet.svg"
            }
            TovText {
                objectName: "groupTitle"
                anchors { left: icon.right; leftMargin: Ui.w(10); verticalCenter: parent.verticalCenter
                          right: modify.visible ? modify.left : parent.right; rightMargin: Ui.w(10) }
                elide: Text.ElideRight
                text: card.titleText
                size: 15
                font.weight: Font.Medium
            }
            Button {
                id: modify
                objectName: "modifyButton"
                visible: card.showModify
                anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                height: Ui.h(28)
                radius: Ui.r(14)
                color: TovColors.mainBlue
                textColor: TovColors.white
                fontSize: 12
                text: Tr.t("modify")
                // One per group: a reader hears which.
                Accessible.name: Tr.t("modify") + ", " + card.titleText
                onTap: page.controller.openEditGroup(card.index)
            }
        }
    }
}
