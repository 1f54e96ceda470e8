import QtQuick
import Corvid.Kit
import Corvid.Services

// Over a list that loads from a service (laid over its top): placeholder
// bars until its first load ends, the empty view once a load gave no row,
// and the failure view with a retry where a failed load left nothing to
// show. It takes no input but the retry, so the list under it can still
// be pulled down.
//   ListLoadState { anchors.fill: list; rows: list.count; loaded: state.loaded; failed: state.loadFailed
//                   onRetry: controller.reload() }
Item {
    id: state

    property int rows: 0
    property bool loaded: false
    property bool failed: false
    property real topSpace: Ui.h(150)
    // Appended to the children's names, where a page holds several lists.
    property string nameSuffix: ""

    signal retry()

    Column {
        objectName: "loadingRows" + state.nameSuffix
        visible: !state.loaded && !state.failed
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(16) }
        spacing: Ui.h(16)
        Repeater {
            model: 4
            delegate: ShimmerValuePlaceholder { width: Ui.w(300); height: Ui.h(36) }
        }
    }

    TovEmptyWidget {
        objectName: "emptyView" + state.nameSuffix
        visible: state.rows === 0 && state.loaded && !state.failed
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        topSpace: state.topSpace
    }

    // The empty view's picture, what failed and the retry, one under another.
    Column {
        objectName: "loadFailedView" + state.nameSuffix
        visible: state.failed && state.rows === 0
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: state.topSpace * 0.6 }
        spacing: Ui.h(16)

        SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(232)
            height: Ui.w(146)
            asset: "images/empty_bg.svg"
        }
        TovText {
            objectName: "loadFailedText" + state.nameSuffix
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width - Ui.w(32))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t("service_connection_error")
            color: TovColors.hint
        }
        TovFlatButton {
            objectName: "retryButton" + state.nameSuffix
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(140)
            height: Ui.h(36)
            type: TovFlatButton.Border
            text: Tr.t("refresh")
            onTap: state.retry()
        }
    }
}
