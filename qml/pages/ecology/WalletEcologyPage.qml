import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Ecology

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// The DApp catalogue: the main page's ecology tab, also the route
// "/walletEcologyPage" (one controller for both). A search field that opens
// the URL entry, then the selected top tab's list, whose head (banners, the
// top tabs and the tab's own head) scrolls away with it.
Rectangle {
    id: page

    property string routeName
    property var routeArguments: ({})
    property WalletEcologyController controller: null
    readonly property int tab: page.controller ? page.controller.solidTopIndex : 0

    color: TovColors.key("c_FFFFFF_151A26")

    // The list on show has a head of its own: its tab takes the focus.
    function focusTopTab(index) {
        const list = [hotList, exploreList, mineList][page.tab]
        if (list.headerItem)
            list.headerItem.focusTab(index)
    }

    Connections {
        target: page.controller
        function onNoticeSheetRequested(dapp) {
            Dialogs.open(noticeSheet, {controller: page.controller, dapp: dapp})
        }
    }

    EcologySearchRow {
        id: search
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(10) }
        onSearchTap: page.controller.openSearch()
        onScanTap: page.controller.scanAction()
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: search.bottom; topMargin: Ui.h(8); bottom: parent.bottom }
        visible: page.controller !== null

        ListView {
            id: hotList
            objectName: "hotTabList"
            // The keyboard walks the list with Tab: no row is current (nor
            // made so by a model set anew), so a list that answers late does
            // not take the focus from the tab in its head.
            currentIndex: -1
            anchors.fill: parent
            visible: page.tab === 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.controller ? page.controller.moduleList : null
            header: EcologyHead { width: hotList.width; controller: page.controller; onTabChosenByKey: index => page.focusTopTab(index) }
            footer: Column {
                width: hotList.width
                EcologyLoadState { width: parent.width; controller: page.controller; rows: hotList.count; showEmpty: false }
                EcologyFaq { width: parent.width; controller: page.controller }
            }
            delegate: EcologyModule {
                width: hotList.width
                controller: page.controller
            }
        }

        ListView {
            id: exploreList
            objectName: "exploreTabList"
            currentIndex: -1
            anchors.fill: parent
            visible: page.tab === 1
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: page.controller ? page.controller.exploreRows : null
            header: EcologyHead { width: exploreList.width; controller: page.controller; onTabChosenByKey: index => page.focusTopTab(index) }
            footer: EcologyLoadState { width: exploreList.width; controller: page.controller; rows: exploreList.count }
            // A pull past the top reloads the catalogue.
            onDragEnded: if (contentY < originY - Ui.h(60) && page.controller) page.controller.initData()
            delegate: DappEntryRow {
                id: exploreRow
                required property int index
                required property int dappId
                objectName: "exploreEntry" + exploreRow.index
                width: exploreList.width
                showStar: true
                starred: page.controller.favIdList.indexOf(String(exploreRow.dappId)) >= 0 // qmllint disable type
                onTap: page.controller.openExploreEntry(page.controller.selectIndex, exploreRow.index)
                onStarTap: page.controller.favAction(page.controller.exploreDapp(page.controller.selectIndex, exploreRow.index))
            }
        }

        ListView {
            id: mineList
            objectName: "mineTabList"
            currentIndex: -1
            anchors.fill: parent
            visible: page.tab === 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.controller ? page.controller.favList : null
            header: EcologyHead { width: mineList.width; controller: page.controller; onTabChosenByKey: index => page.focusTopTab(index) }
            footer: EcologyLoadState { width: mineList.width; controller: page.controller; rows: mineList.count }
            delegate: DappEntryRow {
                id: favRow
                required property int index
                required property int dappId
                objectName: "favEntry" + favRow.index
                width: mineList.width
                showStar: true
                starred: page.controller.favIdList.indexOf(String(favRow.dappId)) >= 0 // qmllint disable type
                onTap: page.controller.openFavourite(favRow.index)
                onStarTap: page.controller.myUnfavAction(favRow.index)
            }
        }
    }

    // Tab through a list scrolls it along.
    FocusFollower { flickable: hotList }
    FocusFollower { flickable: exploreList }
    FocusFollower { flickable: mineList }

    Component {
        id: noticeSheet
        DappNoticeSheet {}
    }
}
