pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// The first-run choice of a network, Mainnet or Kelnet. Nothing closes it
// but its button: the choice is stored, the network's data reloads
// (NetworkChoice.networkChosen), the after-choice action runs, and the
// dialog closes. The two networks are radio rows, chosen by a click, Tab
// and Space or Enter, or a reader's action, as the settings' network list.
//   Dialogs.show("SelectNetDialog", {action: () => {}})
DialogFrame {
    id: dialog

    property var action: null
    property int selected: NetworkChoice.MainNetwork

    backRefused: true
    Accessible.name: Tr.t("select_net")

    function confirmSelect() {
        NetworkChoice.confirmSelect(selected)
        if (typeof action === "function")
            action() // qmllint disable type
        dialog.close(undefined)
    }

    DialogCard {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Ui.w(300)
        radius: Ui.r(10)
        color: TovColors.key("c_FFFFFF_1F2839")
        sidePadding: Ui.w(18)
        topPadding: Ui.h(24)
        bottomPadding: Ui.h(18)

        TovText {
            objectName: "title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Tr.t("select_net")
            size: 15
            font.weight: Font.Medium
        }

        Item { width: 1; height: Ui.h(22) }

        Repeater {
            model: [NetworkChoice.MainNetwork, NetworkChoice.KelNetwork]

            Column {
                id: entry
                required property int index
                required property var modelData
                width: card.width - 2 * card.sidePadding

                Rectangle {
                    objectName: "networkRow" + entry.modelData
                    width: parent.width
                    height: Ui.h(50)
                    radius: Ui.r(6)
                    color: TovColors.key("c_F8F8F8_151A26")
                    border.width: dialog.selected === entry.modelData ? Ui.r(2) : 0
                    border.color: TovColors.key("c_0C71F8_00FD82")

                    // The chosen row's tick: the border's shade alone is
                    // no mark for low vision or some colour vision.
                    SvgImage {
                        id: mark
                        objectName: "networkMark" + entry.modelData
                        anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                        width: Ui.w(20)
                        height: Ui.w(20)
                        asset: "images/tick_selected.svg"
                        opacity: dialog.selected === entry.modelData ? 1 : 0
                    }

                    PressArea {
                        objectName: "networkChoice" + entry.modelData
                        anchors.fill: parent
                        focusRadius: parent.radius
                        name: Tr.t(NetworkChoice.titleKey(entry.modelData))
                        Accessible.role: Accessible.RadioButton
                        Accessible.description: Tr.t(NetworkChoice.descriptionKey(entry.modelData))
                        checkable: true
                        checked: dialog.selected === entry.modelData
                        onActivated: dialog.selected = entry.modelData
                    }

                    SvgImage {
                        id: globe
                        anchors { left: parent.left; leftMargin: Ui.w(14); verticalCenter: parent.verticalCenter }
                        width: Ui.w(18)
                        height: Ui.w(18)
                        asset: "images/network.svg"
                    }

                    Column {
                        anchors { left: globe.right; leftMargin: Ui.w(4); right: mark.left; rightMargin: Ui.w(8)
                                  verticalCenter: parent.verticalCenter }

                        TovText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: Tr.t(NetworkChoice.titleKey(entry.modelData))
                            Accessible.ignored: true   // the row's name
                            size: 15
                            font.weight: Font.Medium
                        }
                        TovText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: Tr.t(NetworkChoice.descriptionKey(entry.modelData))
                            Accessible.ignored: true   // the row's description
                            size: 10
                            font.weight: Font.Medium
                            color: Qt.rgba(0x30 / 255, 0x30 / 255, 0x4B / 255, 0.6)
                        }
                    }
                }

                Item { width: 1; height: entry.index === 0 ? Ui.h(12) : Ui.h(16) }
            }
        }

        Button {
            objectName: "confirmButton"
            width: parent.width
            height: Ui.h(38)
            radius: Ui.r(19)
            color: TovColors.mainBlue
            text: Tr.t("select_confirm")
            fontSize: 12
            textColor: "#FFFFFF"
            onTap: dialog.confirmSelect()
        }
    }
}
