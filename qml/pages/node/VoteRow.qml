import QtQuick
import Corvid.Kit
import Corvid.Services

// One label and value row: the value on one line in a box of its own,
// elided in the middle; a shimmer while it waits; a tap copies it or, for
// the action row, runs the action. A total shows its share under it.
Item {
    id: row

    required property int index
    required property string title
    required property string value
    required property string share
    required property bool copyable
    required property bool action
    required property bool waiting
    property bool last: false

    signal actionTapped(int row)

    height: Ui.h(50)

    TovText {
        id: label
        anchors { left: parent.left; right: valueBox.left; rightMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
        text: Tr.t(row.title)
        size: 15
        font.weight: Font.DemiBold
        color: TovColors.secondaryText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Item {
        id: valueBox
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: Ui.w(134)

        ShimmerValuePlaceholder {
            visible: row.waiting
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: Ui.w(112)
            height: Ui.h(22)
        }
        Column {
            visible: !row.waiting
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            OverFlowText {
                objectName: "value"
                width: parent.width
                text: row.value
                size: 15
                color: row.action ? TovColors.mainBlue : TovColors.text
                horizontalAlignment: Text.AlignRight
            }
            TovText {
                objectName: "share"
                visible: row.share.length > 0
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: row.share
                size: 12
                color: TovColors.secondaryText
            }
        }
        Tapped {
            objectName: row.action ? "cancelVoteButton" : "copyValue"
            visible: row.copyable || row.action
            anchors.fill: parent
            Accessible.name: row.value
            onTap: row.action ? row.actionTapped(row.index) : CommonUtils.copy(row.value, Tr.t("copy_to_clipboard"))
        }
    }

    Rectangle {
        visible: !row.last
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: TovColors.line
    }
}
