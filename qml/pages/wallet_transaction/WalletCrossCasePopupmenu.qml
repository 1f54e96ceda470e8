// Its menu is made in the overlay layer, another context: it stays unbound
// and reaches this file's ids and the rows' roles unqualified.
// qmllint disable unqualified
import QtQuick
import Corvid.Kit
import Corvid.Services

// One picker of the cross-instance page: a read-only box with the picked
// text and an arrow; a tap opens the rows below it (the selected one
// tinted) and a tapped row is reported by index. The screen's pick closes
// the menu.
//   WalletCrossCasePopupmenu { controller: c.popCtrlComeLeft; rows: c.comeInstanceList
//       text: c.tfCtrlComeLeft; menuWidthFraction: 0.34; onSelect: index => c.updateComeLeft(index) }
WalletCrossPopupMenu {
    id: root

    property alias text: box.text
    property var rows: null
    property real menuWidthFraction: 0.34
    readonly property real rowWidth: Ui.contentWidth * menuWidthFraction

    signal select(int index)

    implicitHeight: Ui.h(44)
    verticalMargin: Ui.h(2)
    pick: box.text
    barrierColor: TovColors.key("c_14000000_14000000")

    WalletSendTextField {
        id: box
        objectName: "pickerBox"
        field.readerName: root.name
        width: root.width
        height: root.height
        enabled: false
        fontSize: 14
        textInset: Ui.w(8)
        fillColor: TovColors.field
        suffix: [
            Item {
                width: Ui.w(12) + Ui.w(10)
                height: parent.height
                SvgImage {
                    anchors.centerIn: parent
                    width: Ui.w(12)
                    height: Ui.w(12)
                    asset: "images/wallet_main_nav_select.svg"
                    color: TovColors.text
                }
            }
        ]
    }

    menu: Component {
        TovShadowContainer {
            objectName: "crossMenu"
            implicitWidth: root.rowWidth
            implicitHeight: Math.min(Ui.h(310), list.contentHeight)
            radius: Ui.r(4)

            MenuList {
                id: list
                anchors.fill: parent
                name: root.name
                model: root.rows

                delegate: MenuRow {
                    objectName: "crossRow" + index
                    width: root.rowWidth
                    height: Ui.h(36) + 2 * Ui.h(4)
                    name: labelText
                    Accessible.checkable: true
                    Accessible.checked: isSelected
                    Component.onCompleted: if (isSelected) ListView.view.currentIndex = index
                    onActivated: root.select(index)

                    Rectangle {
                        anchors { fill: parent; topMargin: Ui.h(4); bottomMargin: Ui.h(4) }
                        color: isSelected ? TovColors.key("c_EEF5FF_4B3F8C") : TovColors.transparent

                        OverFlowText {
                            objectName: "rowText"
                            anchors { left: parent.left; leftMargin: Ui.w(12); right: tick.left
                                      rightMargin: Ui.w(4); verticalCenter: parent.verticalCenter }
                            text: labelText
                            size: 14
                            color: TovColors.key("c_000000_FFFFFF")
                        }

                        SvgImage {
                            id: tick
                            anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                            width: visible ? Ui.w(16) : 0
                            height: Ui.w(16)
                            visible: isSelected && ThemeColor.dark
                            asset: "images/tick_selected.svg"
                        }
                    }
                }
            }
        }
    }
}
