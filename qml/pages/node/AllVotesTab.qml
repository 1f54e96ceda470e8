pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Node

// Every vote on the chain, a card each: pulled down it loads the first page
// again, at its end it asks for the next page while more may follow.
Item {
    id: tab

    required property WalletEcologyVoteListController controller

    VoteListView {
        id: list
        objectName: "allVoteList"
        anchors.fill: parent
        clip: true
        spacing: Ui.h(16)
        topMargin: Ui.h(15)
        model: tab.controller.allVoteList
        noMore: tab.controller.allVoteNoMore
        boundsBehavior: Flickable.DragOverBounds
        onAtYEndChanged: if (atYEnd && count > 0 && !tab.controller.allVoteNoMore) tab.controller.onLoadAllTotalVote()
        delegate: VoteCard { width: list.width }
    }

    RefreshHeader {
        id: header
        target: list
        refreshing: tab.controller.allVoteRefreshing
        onRefresh: tab.controller.getAllTotalVote()
    }

    // A pull takes the indicator over from the binding above; the load's
    // end still ends it.
    Connections {
        target: tab.controller
        function onRefreshingChanged() {
            if (!tab.controller.allVoteRefreshing)
                header.refreshCompleted()
        }
    }

    TovEmptyWidget {
        objectName: "emptyView"
        visible: list.count === 0 && !tab.controller.allVoteRefreshing
        anchors { left: parent.left; right: parent.right; top: parent.top }
        topSpace: Ui.h(150)
    }
}
