pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.ChainHomology

// One tab of the family list: every membership's card, the whole list
// again when pulled down, also while it is empty (a join just sent
// settles a few seconds later).
Item {
    id: tabView

    required property ChainHomologyHistoryController controller
    required property int kind
    readonly property ListTabState state: controller.list(kind)

    signal unlock(int index)

    ListView {
        id: list
        objectName: "familyList" + tabView.kind
        anchors.fill: parent
        clip: true
        model: tabView.state.rows
        boundsBehavior: Flickable.DragOverBounds
        delegate: FamilyCard {
            width: list.width
            onUnlock: row => tabView.unlock(row)
        }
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
