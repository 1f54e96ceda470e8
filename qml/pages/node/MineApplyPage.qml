pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Node

// "/myApplication": the wallet's candidacy as four labelled rows; a tap on
// the address or the hash copies it. Without a candidacy the panel is empty.
TovScaffold {
    id: page

    property string routeName
    required property WalletEcologyVoteMyApplyController controller

    title: Tr.t("my_apply")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    Rectangle {
        id: panel
        // Curved upper corners: the lower ones lie below the page's end.
        anchors { fill: parent; topMargin: Ui.h(10); bottomMargin: -radius }
        color: TovColors.key("c_FFFFFF_151A26")
        radius: Ui.r(15)

        TovEmptyWidget {
            objectName: "emptyView"
            visible: page.controller.loaded && rows.count === 0
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            topSpace: Ui.h(150)
        }

        TovShadowContainer {
            objectName: "applyRowsCard"
            visible: rows.count > 0
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15) }
            height: column.implicitHeight
            radius: Ui.r(10)
            shadowVisible: !Themes.dark

            Column {
                id: column
                anchors { left: parent.left; right: parent.right; leftMargin: Ui.w(15); rightMargin: Ui.w(15) }

                Repeater {
                    id: rows
                    model: page.controller.applyRows
                    delegate: Item {
                        id: line
                        required property int index
                        required property string title
                        required property string value
                        width: column.width
                        height: Ui.h(50)

                        TovText {
                            anchors { left: parent.left; right: valueBox.left; rightMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
                            text: line.title
                            size: 15
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        // At most 134 units: a short value leaves the title its room.
                        OverFlowText {
                            id: valueBox
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            width: Math.min(Ui.w(134), implicitWidth)
                            horizontalAlignment: Text.AlignRight
                            text: line.value
                            size: 15
                            color: TovColors.secondaryText
                        }
                        Tapped {
                            objectName: "applyValue" + line.index
                            visible: line.index < 2 && line.value.length > 0
                            anchors { left: valueBox.left; right: parent.right; top: parent.top; bottom: parent.bottom }
                            Accessible.name: line.value
                            onTap: page.controller.copyValue(line.index)
                        }
                        Rectangle {
                            visible: line.index < rows.count - 1
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: 1
                            color: TovColors.line
                        }
                    }
                }
            }
        }
    }
}
