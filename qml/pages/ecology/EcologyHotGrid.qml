import QtQuick
import Corvid.Kit
import Corvid.Ecology

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// The hot tab's head: the hot DApps five to a row, or "no_data".
Item {
    id: grid

    required property WalletEcologyController controller

    height: hotCells.count === 0 ? Ui.h(60) : flow.height + Ui.h(16)

    TovText {
        objectName: "hotEmpty"
        visible: hotCells.count === 0
        anchors.centerIn: parent
        text: Tr.t("no_data")
        color: TovColors.hint
    }

    Flow {
        id: flow
        y: Ui.h(8)
        x: Ui.w(8)
        width: parent.width - 2 * Ui.w(8)
        Repeater {
            id: hotCells
            model: grid.controller.hotList
            Tapped {
                id: cell
                required property int index
                required property string name
                required property string iconUrl
                objectName: "hotEntry" + cell.index
                width: flow.width / 5
                height: Ui.h(86)
                Accessible.name: cell.name
                onTap: grid.controller.openHotEntry(cell.index)
                DappIcon {
                    id: hotIcon
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Ui.h(4)
                    width: Ui.w(44); height: Ui.w(44)
                    iconUrl: cell.iconUrl
                }
                TovText {
                    anchors { top: hotIcon.bottom; topMargin: Ui.h(4); horizontalCenter: parent.horizontalCenter }
                    width: parent.width - Ui.w(4)
                    horizontalAlignment: Text.AlignHCenter
                    text: cell.name
                    size: 11
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }
}
