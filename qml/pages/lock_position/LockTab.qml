pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.LockPosition

// One tab of the lock lists: its cards a page at a time, the next page at
// the list's end, the whole list again when pulled down.
Item {
    id: tabView

    required property LockHistoryController controller
    required property int kind
    readonly property LockTabState state: controller.list(kind)

    signal unlock(int index)

    LockListView {
        id: list
        objectName: "lockList" + tabView.kind
        anchors.fill: parent
        clip: true
        model: tabView.state.rows
        visible: count > 0
        onAtYEndChanged: if (atYEnd && tabView.state.hasMore) tabView.controller.loadMore(tabView.kind)
        onDragEnded: if (contentY < -Ui.h(60)) tabView.controller.getLockPositionList(tabView.kind)
        delegate: LockCard {
            width: list.width
            onUnlock: row => tabView.unlock(row)
        }
        loadState: tabView.state.hasMore ? RefreshWidget.CanLoading : RefreshWidget.NoMore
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
        objectName: "emptyView"
        visible: list.count === 0 && tabView.state.loaded
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        topSpace: Ui.h(150)
    }
}
