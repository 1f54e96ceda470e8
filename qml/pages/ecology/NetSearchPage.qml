import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Ecology

// "/netSearch": type an address for the browser, or open or delete a page
// visited before (newest first).
// The list's header is made in a context Qt 6.4 refuses bound components
// in, so the page's components reach ids unqualified.
// qmllint disable unqualified
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property WalletEcologySearchingController controller

    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()
    titleViewFillsBar: true
    readerName: Tr.t("discovery_search_hint")
    titleView: [
        TovSearchBar {
            id: search
            objectName: "searchBar"
            anchors.centerIn: parent
            width: parent.width
            height: Ui.h(40)
            hintText: Tr.t("discovery_search_hint_two")
            field.hintFontSize: 13   // the longest hints fit a narrow window
            autofocus: true
            onSubmitted: text => page.controller.submitAction(text)
        }
    ]
    actions: [
        Tapped {
            objectName: "searchButton"
            width: searchLabel.implicitWidth + Ui.w(16)
            height: Ui.h(36)
            onTap: {
                if (search.text !== "")
                    search.field.focus = false
                page.controller.searchAction(search.text)
            }
            TovText { id: searchLabel; anchors.centerIn: parent; text: Tr.t("search_text"); size: 15; color: TovColors.mainBlue }
        }
    ]

    TovEmptyWidget {
        objectName: "emptyView"
        visible: history.count === 0
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(150) }
    }

    ListView {
        id: history
        objectName: "historyList"
        anchors.fill: parent
        visible: history.count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller.historyList
        header: Item {
            width: history.width
            height: Ui.h(48)
            TovText {
                anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                text: Tr.t("search_history")
                size: 15
                font.weight: Font.Medium
            }
            PressArea {
                objectName: "deleteAllButton"
                anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                width: Ui.w(30); height: Ui.w(30)
                name: Tr.t("clear_search_history")
                onActivated: {
                    search.field.focus = false
                    Dialogs.show("CustomDialog", {
                        title: Tr.t("kind_tips_hint"),
                        message: Tr.t("delete_the_history"),
                        rightAction: dialog => {
                            dialog.close(true)
                            page.controller.deleteSearchHistoryList()
                        }
                    })
                }
                SvgImage { anchors.centerIn: parent; width: Ui.w(18); height: Ui.w(18); asset: "images/ecology/ic_history_delete_all.svg" }
            }
        }
        // The row opens its address; the cross above it removes the row. The
        // cross is the row's sibling, over its tap area, so a tap on it
        // never reaches the row.
        delegate: Item {
            id: row
            required property int index
            required property string url
            required property string iconUrl
            objectName: "historyRow" + row.index
            width: history.width
            height: Ui.h(56)
            Tapped {
                width: row.width
                height: row.height
                Accessible.name: row.url
                onTap: {
                    search.field.focus = false
                    page.controller.openHistory(row.index)
                }
                // The icon the page chose, over http(s) only.
                DappIcon {
                    id: icon
                    objectName: "historyIcon" + row.index
                    anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                    width: Ui.w(18); height: Ui.w(18)
                    radius: 0
                    iconUrl: row.iconUrl
                    placeholder: "images/notebook.svg"
                }
                OverFlowText {
                    anchors { left: icon.right; leftMargin: Ui.w(10); right: parent.right
                              rightMargin: Ui.w(10) + Ui.w(30) + Ui.w(8); verticalCenter: parent.verticalCenter }
                    text: row.url
                    size: 14
                }
                Rectangle {
                    anchors { left: parent.left; leftMargin: Ui.w(35); right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: TovColors.line
                }
            }
            PressArea {
                id: remove
                objectName: "deleteRow"
                anchors { right: parent.right; rightMargin: Ui.w(10); verticalCenter: parent.verticalCenter }
                width: Ui.w(30); height: Ui.w(30)
                name: Tr.t("delete") + ", " + row.url
                onActivated: page.controller.deleteSearchHistoryItem(row.url)
                SvgImage { anchors.centerIn: parent; width: Ui.w(14); height: Ui.w(14); asset: "images/ecology/ic_history_delete.svg" }
            }
        }
    }
}
