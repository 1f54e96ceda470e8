import QtQuick
import Corvid.Kit

// A page body whose column of content scrolls once it is taller than the
// page, and to whatever the keyboard's focus goes to. Side and top margins
// and the spacing are the page's to set.
//   TovScaffold { ScrollColumn { sideMargin: Ui.w(15); spacing: Ui.h(12); ... } }
Flickable {
    id: flick

    default property alias content: column.data
    property real sideMargin: Ui.w(20)
    property real topMargin: Ui.h(10)
    property alias spacing: column.spacing

    anchors.fill: parent
    contentHeight: column.implicitHeight + Ui.h(40)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column
        x: flick.sideMargin
        y: flick.topMargin
        width: flick.width - 2 * flick.sideMargin
        spacing: Ui.h(4)
    }

    FocusFollower {
        flickable: flick
    }
}
