pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.LockPosition

// "/lockTotal": the free-lock instance's record count and locked TOVC.
TovScaffold {
    id: page

    property string routeName
    required property LockTotalController controller

    title: Tr.t("free_lock_count_title")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    TovShadowContainer {
        objectName: "totalsCard"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15) }
        height: rows.implicitHeight + Ui.h(10)

        Column {
            id: rows
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15); topMargin: Ui.h(5) }
            Repeater {
                model: [
                    {label: "lock_position_record_amount", value: page.controller.lockItemText, name: "recordTotal"},
                    {label: "lock_position_tovc_amount", value: page.controller.lockAmountText, name: "amountTotal"}
                ]
                delegate: Item {
                    id: line
                    required property var modelData
                    required property int index
                    width: rows.width
                    height: Ui.h(54)
                    TovText {
                        id: label
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: parent.width * 0.6
                        text: Tr.t(line.modelData.label)
                        size: 17
                        wrapMode: Text.Wrap
                    }
                    TovText {
                        objectName: line.modelData.name
                        visible: page.controller.isLoaded
                        anchors { left: label.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignRight
                        text: line.modelData.value
                        size: 17
                        color: TovColors.secondaryText
                        elide: Text.ElideMiddle
                    }
                    ShimmerValuePlaceholder {
                        visible: !page.controller.isLoaded
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: Ui.w(90)
                        height: Ui.h(20)
                    }
                    Rectangle {
                        visible: line.index === 0
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: TovColors.line
                    }
                }
            }
        }
    }
}
