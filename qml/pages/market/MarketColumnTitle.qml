import QtQuick
import Corvid.Kit

// A grey column title of the market, with the pair of sort arrows (a
// picture only: the list is not sorted).
Row {
    id: title

    property string text
    property bool arrows: true

    spacing: Ui.w(3)
    layoutDirection: Qt.LeftToRight

    TovText {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, title.width > 0 ? title.width - Ui.w(12) : implicitWidth)
        text: title.text
        size: 12
        color: TovColors.hint
        elide: Text.ElideRight
    }
    TovText {
        visible: title.arrows
        anchors.verticalCenter: parent.verticalCenter
        text: "\u21C5"
        size: 10
        color: TovColors.hint
    }
}
