import QtQuick
import Corvid.Kit
import Corvid.Services

// The card of a dialog: a rounded box that keeps taps on it from reaching
// the barrier behind. Its height follows its column of content.
//   DialogCard { width: Ui.w(300); Column { ... } }
Rectangle {
    id: card

    default property alias content: column.data
    property alias spacing: column.spacing
    property real topPadding: 0
    property real bottomPadding: 0
    property real sidePadding: 0

    color: TovColors.key("c_FFFFFF_1F2839")
    radius: Ui.r(15)
    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Column {
        id: column
        x: card.sidePadding
        y: card.topPadding
        width: card.width - 2 * card.sidePadding
    }
}
