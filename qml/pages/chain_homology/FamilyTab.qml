pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.ChainHomology

// One tab of the family list: every membership's card, the whole list
// again when pulled down.
Item {
    id: tabView

    required property ChainHomologyHistoryController controller
    required property int kind
    readonly property FamilyTabState state: controller.list(kind)

    signal unlock(int index)

    ListView {
        id: list
        objectName: "familyList" + tabView.kind
        anchors.fill: parent
        clip: true
        model: tabView.state.rows
        visible: count > 0
        onDragEnded: if (contentY < -Ui.h(60)) tabView.controller.getLockPositionList(tabView.kind)
        delegate: FamilyCard {
            width: list.width
            onUnlock: row => tabView.unlock(row)
        }
    }

    Column {
        visible: list.count === 0 && !tabView.state.loaded
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(16) }
        spacing: Ui.h(16)
        Repeater {
            model: 4
            delegate: ShimmerValuePlaceholder { width: Ui.w(300); height: Ui.h(36) }
        }
    }

    TovEmptyWidget {
        objectName: "emptyView" + tabView.kind
        visible: list.count === 0 && tabView.state.loaded
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        topSpace: Ui.h(150)
    }
}
