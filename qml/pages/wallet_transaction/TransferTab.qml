pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// One tab of the transfer list: loads its first page when first shown,
// more at its end, again when pulled down.
Item {
    id: tabView

    required property WalletTransactionController controller
    required property int tab
    readonly property ListTabState state: controller.list(tab)
    readonly property bool loaded: state.loaded
    readonly property bool more: state.hasMore

    onVisibleChanged: if (visible && !loaded) controller.refreshData(tab)
    Component.onCompleted: if (visible) controller.refreshData(tab)

    TransferListView {
        id: list
        objectName: "transferList" + tabView.tab
        anchors.fill: parent
        clip: true
        model: tabView.state.rows
        visible: count > 0
        onAtYEndChanged: if (atYEnd && tabView.more && count > 0) tabView.controller.loadData(tabView.tab)
        onDragEnded: if (contentY < -Ui.h(60)) tabView.controller.refreshData(tabView.tab)

        delegate: TransferRow {
            width: list.width
            controller: tabView.controller
            tab: tabView.tab
        }
        loadState: tabView.more ? RefreshWidget.CanLoading : RefreshWidget.NoMore
    }

    Column {
        visible: list.count === 0 && !tabView.loaded
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(16) }
        spacing: Ui.h(16)
        Repeater {
            model: 6
            delegate: ShimmerValuePlaceholder { width: Ui.w(300); height: Ui.h(36) }
        }
    }

    TovEmptyWidget {
        objectName: "emptyView"
        visible: list.count === 0 && tabView.loaded
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        topSpace: Ui.h(40)
    }
}
