import QtQuick
import Corvid.Kit
import Corvid.Services

// A loading row of a list: a round block and a bar filling the rest.
//   ShimmerContentPlaceholder { width: parent.width }
Item {
    id: row

    property color baseColor: Qt.rgba(0.62, 0.62, 0.62, 0.3)

    implicitWidth: Ui.w(300)
    implicitHeight: 36

    ShimmerValuePlaceholder {
        id: disc
        width: 36
        height: 36
        radius: 18
        baseColor: row.baseColor
        anchors.verticalCenter: parent.verticalCenter
    }

    ShimmerValuePlaceholder {
        anchors { left: disc.right; leftMargin: Ui.w(10); right: parent.right; verticalCenter: parent.verticalCenter }
        height: 18
        radius: Ui.r(3)
        baseColor: row.baseColor
    }
}
