import QtQuick
import Corvid.Kit
import Corvid.Services

// The pull-down header of a list: pulling the list down past the trigger
// distance and letting go starts a refresh; a spinning disc floats over the
// top of the list until refreshCompleted(), and stays 500 ms more.
//   ListView { id: list ... }
//   RefreshHeader { target: list; onRefresh: controller.reload() }
//   Connections { target: controller; function onLoaded() { header.refreshCompleted() } }
Item {
    id: header

    property Flickable target: null
    property bool refreshing: false
    readonly property real pulled: target ? Math.max(0, -target.verticalOvershoot) : 0

    signal refresh()

    function refreshCompleted() {
        if (refreshing)
            stay.restart()
    }

    anchors { left: target ? target.left : undefined; right: target ? target.right : undefined; top: target ? target.top : undefined }
    height: RefreshWidget.headerHeight
    z: 1
    visible: pulled > 0 || refreshing

    Connections {
        target: header.target
        function onDraggingChanged() {
            if (!header.target.dragging && !header.refreshing
                    && header.pulled >= RefreshWidget.headerTriggerDistance) {
                header.refreshing = true
                header.refresh()
            }
        }
    }

    Timer {
        id: stay
        interval: RefreshWidget.headerCompleteDuration
        onTriggered: header.refreshing = false
    }

    Rectangle {
        id: disc
        objectName: "refreshDisc"
        anchors.horizontalCenter: parent.horizontalCenter
        y: header.refreshing ? (RefreshWidget.headerHeight - height) / 2
                             : Math.min(header.pulled, RefreshWidget.headerHeight) - height
        width: 40
        height: 40
        radius: 20
        color: TovColors.key("c_FFFFFF_151A26")
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.06)

        ProgressRing {
            anchors.centerIn: parent
            width: 20
            height: 20
            strokeWidth: 2.5
            color: TovColors.key("primary")
            value: header.refreshing ? -1 : Math.min(1, header.pulled / RefreshWidget.headerTriggerDistance) * 0.8
        }
    }
}
