import QtQuick
import Corvid.Kit
import Corvid.Ecology

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// Under a catalogue list: placeholder rows while the first load runs, the
// empty view when the list has no row, and the failure view with a retry
// when nothing could be loaded.
Item {
    id: state

    required property WalletEcologyController controller
    property int rows: 0
    property bool showEmpty: true
    readonly property bool firstLoad: state.controller && state.controller.loading && !state.controller.loaded
    readonly property bool failed: state.controller && state.controller.loadFailed && !state.controller.loading

    height: state.firstLoad ? placeholders.height : state.failed ? Ui.h(240) : (state.showEmpty && state.rows === 0 ? Ui.h(200) : 0)

    Column {
        id: placeholders
        objectName: "loadingRows"
        visible: state.firstLoad
        width: parent.width
        Repeater {
            model: 4
            Item {
                width: placeholders.width
                height: Ui.h(64)
                ShimmerValuePlaceholder { x: Ui.w(15); y: Ui.h(8); width: Ui.w(47); height: Ui.w(47) }
                ShimmerValuePlaceholder { x: Ui.w(74); y: Ui.h(14); width: Ui.w(140); height: Ui.h(14) }
                ShimmerValuePlaceholder { x: Ui.w(74); y: Ui.h(36); width: Ui.w(220); height: Ui.h(12) }
            }
        }
    }

    TovEmptyWidget {
        objectName: state.failed ? "loadFailedView" : "emptyView"
        visible: !state.firstLoad && (state.failed || (state.showEmpty && state.rows === 0))
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(16) }
    }

    TovFlatButton {
        objectName: "retryButton"
        visible: state.failed
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Ui.h(8) }
        width: Ui.w(140)
        height: Ui.h(36)
        type: TovFlatButton.Border
        text: Tr.t("refresh")
        onTap: state.controller.initData()
    }
}
