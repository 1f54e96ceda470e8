pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Node

// "/voteHistory": the own vote, all votes and the totals per coin in three
// tabs. The own vote's action asks first; a confirmed cancel goes to the
// controller, which checks the chain's height and asks for the password.
TovScaffold {
    id: page

    property string routeName
    required property WalletEcologyVoteListController controller

    title: Tr.t("vote_list")
    backgroundColor: TovColors.field
    onBack: Navigator.back()

    Connections {
        target: page.controller
        function onCancelConfirmRequested(row: int) {
            Dialogs.show("CustomDialog", {
                title: Tr.t("kind_tips_hint"),
                message: Tr.t("cancel_vote_tips"),
                messageSize: 15,
                messageWeight: Font.Medium,
                rightAction: dialog => dialog.close(true)
            }, result => { if (result === true) page.controller.cancelVoteAction(row) })
        }
    }

    TabController { id: tabs; length: 3 }

    TabBar {
        id: tabBar
        objectName: "tabBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Ui.h(40)
        controller: tabs
        isScrollable: true
        tabs: page.controller.tabTitles.map(key => Tr.t(key))   // qmllint disable type
        labelFontSize: 19
        unselectedLabelFontSize: 19
        labelPadding: 20
        unselectedLabelColor: Qt.rgba(TovColors.text.r, TovColors.text.g, TovColors.text.b, 0.7)
        onTap: index => page.controller.updateSelectIndex(index)
    }

    Rectangle {
        id: card
        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; topMargin: Ui.h(12); bottom: parent.bottom }
        color: TovColors.key("c_FFFFFF_151A26")
        radius: Ui.r(12)
        // Only the upper corners are curved.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: parent.color
        }

        VoteRowsTab {
            objectName: "myVoteTab"
            anchors.fill: parent
            visible: tabs.index === 0
            rows: page.controller.myVoteList
            refreshing: page.controller.myVoteRefreshing
            onRefresh: page.controller.getMyAccountVote()
            onActionTapped: row => page.controller.requestCancel(row)
        }
        AllVotesTab {
            objectName: "allVotesTab"
            anchors.fill: parent
            visible: tabs.index === 1
            controller: page.controller
        }
        VoteRowsTab {
            objectName: "statisticsTab"
            anchors.fill: parent
            visible: tabs.index === 2
            rows: page.controller.voteStatisticsList
            refreshing: page.controller.statisticsRefreshing
            onRefresh: page.controller.getVoteStatisticsList()
        }
    }
}
