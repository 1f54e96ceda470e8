import QtQuick
import Corvid.Kit
import Corvid.Ecology

// Its delegates reach the page's ids unqualified, like the catalogue tab
// whose parts it shows (made by a Loader, where Qt 6.4 refuses bound components).
// qmllint disable unqualified

// "/walletEcologyRecentPage": the DApps opened from the catalogue, oldest
// first, each with its favourite mark.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property WalletEcologyRecentController controller

    title: Tr.t("recent_used")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    TovEmptyWidget {
        objectName: "emptyView"
        visible: list.count === 0
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(150) }
    }

    ListView {
        id: list
        objectName: "recentList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller.recentList
        delegate: DappEntryRow {
            id: row
            required property int index
            required property int dappId
            objectName: "recentEntry" + row.index
            width: list.width
            showStar: true
            starred: page.controller.favIdList.indexOf(String(row.dappId)) >= 0 // qmllint disable type
            onTap: page.controller.openEntry(row.index)
            onStarTap: page.controller.favAction(row.index)
        }
    }
}
