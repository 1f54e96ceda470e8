pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// A tab of label and value rows in one card (the own vote, the totals),
// reloaded when pulled down; the empty view when there is no row.
Item {
    id: tab

    property var rows: null        // a model of VoteRowView roles
    property bool refreshing: false

    signal refresh()
    signal actionTapped(int row)

    // A pull takes the indicator over from the binding below; the load's
    // end still ends it.
    onRefreshingChanged: if (!tab.refreshing) header.refreshCompleted()

    Flickable {
        id: scroller
        objectName: "rowsScroller"
        anchors.fill: parent
        clip: true
        contentHeight: Math.max(height + 1, box.height + Ui.h(24))
        boundsBehavior: Flickable.DragOverBounds

        TovShadowContainer {
            id: box
            visible: list.count > 0
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15) }
            height: column.implicitHeight

            Column {
                id: column
                anchors { left: parent.left; right: parent.right; leftMargin: Ui.w(12); rightMargin: Ui.w(12) }
                Repeater {
                    id: list
                    model: tab.rows
                    delegate: VoteRow {
                        width: column.width
                        last: index === list.count - 1
                        onActionTapped: row => tab.actionTapped(row)
                    }
                }
            }
        }
    }

    RefreshHeader {
        id: header
        objectName: "refreshHeader"
        target: scroller
        refreshing: tab.refreshing
        onRefresh: tab.refresh()
    }

    TovEmptyWidget {
        objectName: "emptyView"
        visible: list.count === 0 && !tab.refreshing
        anchors { left: parent.left; right: parent.right; top: parent.top }
        topSpace: Ui.h(150)
    }
}
