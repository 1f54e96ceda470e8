// Its components are made in other contexts (the overlay layer, loaders
// elsewhere), so they stay unbound and reach this file's ids unqualified.
// qmllint disable unqualified
import QtQuick
import Corvid.Kit
import Corvid.Services

// A popup list of text rows under its anchor, optionally numbered, that
// reports the index of the row picked. It does not close itself: the
// screen's handler hides the controller.
//   WalletEcologyVotePopupmenu { controller: controller.instanceMenu; texts: controller.instanceNames
//       rowWidth: Ui.windowWidth - Ui.w(62); showNumber: false
//       onSelect: index => { controller.instanceMenu.hide(); controller.pickInstance(index) }
//       WalletSendTextField { enabled: false; text: controller.instanceName } }
WalletCrossPopupMenu {
    id: root

    property var texts: []
    property real rowWidth: Ui.w(300)
    property bool showNumber: false
    property real rowHeight: Ui.h(27) + 2 * Ui.h(5)

    signal select(int index)

    verticalMargin: Ui.h(1)

    menu: Component {
        TovShadowContainer {
            objectName: "voteMenu"
            implicitWidth: root.rowWidth
            implicitHeight: Math.min(Ui.h(337), list.contentHeight)
            radius: 0

            MenuList {
                id: list
                anchors.fill: parent
                name: root.name
                model: root.texts
                startIndex: root.texts.indexOf(root.pick)

                delegate: MenuRow {
                    objectName: "voteRow" + index
                    width: root.rowWidth
                    height: root.rowHeight
                    name: root.showNumber && String(modelData).length > 0 ? (index + 1) + " " + modelData : modelData
                    onActivated: root.select(index)

                    Item {
                        anchors { fill: parent; leftMargin: Ui.w(13); rightMargin: Ui.w(13) }

                        Rectangle {
                            id: badge
                            objectName: "badge"
                            readonly property bool shown: root.showNumber && String(modelData).length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            width: shown ? Ui.w(18) : 0
                            height: Ui.w(18)
                            radius: height / 2
                            visible: shown
                            color: "transparent"
                            border.width: 1
                            border.color: "#009CE5"

                            TovText {
                                anchors.centerIn: parent
                                text: String(index + 1)
                                size: 11
                                color: "#009CE5"
                            }
                        }

                        OverFlowText {
                            objectName: "rowText"
                            anchors { left: badge.right; leftMargin: Ui.w(5); right: parent.right; verticalCenter: parent.verticalCenter }
                            text: modelData
                            size: 15
                            color: TovColors.key("c_000000_FFFFFF")
                        }
                    }
                }
            }
        }
    }
}
