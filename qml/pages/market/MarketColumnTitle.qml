import QtQuick
import Corvid.Kit

// A grey column title of the market, with the pair of sort arrows (a
// picture only: the list is not sorted). It is as wide as its text unless
// given a width, in which the text is elided; its size never depends on
// the text's laid-out width, so the two cannot chase each other.
Item {
    id: title

    property string text
    property bool arrows: true

    readonly property real arrowsWidth: arrows ? Ui.w(3) + arrow.implicitWidth : 0

    implicitWidth: label.implicitWidth + arrowsWidth
    implicitHeight: Math.max(label.implicitHeight, arrow.implicitHeight)

    TovText {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, Math.min(implicitWidth, title.width - title.arrowsWidth))
        text: title.text
        size: 12
        color: TovColors.hint
        elide: Text.ElideRight
    }
    TovText {
        id: arrow
        visible: title.arrows
        anchors { left: label.right; leftMargin: Ui.w(3); verticalCenter: parent.verticalCenter }
        text: "\u21C5"
        size: 10
        color: TovColors.hint
    }
}
