pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.LockPosition

// One tab of the lock lists: its cards a page at a time, the next page at
// the list's end, the whole list again when pulled down, also while it is
// empty (a lock just sent settles a few seconds later).
Item {
    id: tabView

    required property LockHistoryController controller
    required property int kind
    readonly property ListTabState state: controller.list(kind)

    signal unlock(int index)

    LockListView {
        id: list
        objectName: "lockList" + tabView.kind
        anchors.fill: parent
        clip: true
        model: tabView.state.rows
        boundsBehavior: Flickable.DragOverBounds
        onAtYEndChanged: if (atYEnd && tabView.state.hasMore) tabView.controller.loadMore(tabView.kind)
        delegate: LockCard {
            width: list.width
            onUnlock: row => tabView.unlock(row)
        }
        loadState: tabView.state.hasMore ? RefreshWidget.CanLoading : RefreshWidget.NoMore
    }

    RefreshHeader {
        id: header
        objectName: "refreshHeader" + tabView.kind
        target: list
        onRefresh: tabView.controller.getLockPositionList(tabView.kind)
    }

    Connections {
        target: tabView.state
        function onLoadChanged() {
            if (!tabView.state.refreshing)
                header.refreshCompleted()
        }
    }

    ListLoadState {
        anchors.fill: parent
        rows: list.count
        loaded: tabView.state.loaded
        failed: tabView.state.loadFailed && !tabView.state.refreshing
        nameSuffix: String(tabView.kind)
        onRetry: tabView.controller.getLockPositionList(tabView.kind)
    }
}
