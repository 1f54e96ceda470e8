pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Node

// One tab of the node list: its servers, the next page at the list's end
// (no pull-down); an empty tab shows the empty view only.
Item {
    id: tabView

    required property NodeListController controller
    required property int tabIndex
    readonly property NodeServerTab state: controller.tab(tabIndex)

    NodeServerListView {
        id: list
        objectName: "serverList" + tabView.tabIndex
        anchors { fill: parent; topMargin: Ui.h(15) }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: tabView.state.rows
        visible: count > 0
        onAtYEndChanged: if (atYEnd) tabView.controller.onLoadNodeServerList(tabView.tabIndex)
        loadState: tabView.state.loading ? RefreshWidget.Loading
                   : tabView.state.noMore ? RefreshWidget.NoMore
                   : tabView.state.moreFailed ? RefreshWidget.Failed : RefreshWidget.CanLoading
        delegate: NodeServerCard {
            width: list.width
            onCopy: (row, miner) => tabView.controller.copyAddress(tabView.tabIndex, row, miner)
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
        objectName: "emptyView"
        visible: list.count === 0 && tabView.state.loaded
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        topSpace: Ui.h(150)
    }
}
