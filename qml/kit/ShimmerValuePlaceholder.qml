import QtQuick
import Corvid.Kit
import Corvid.Services

// A grey block that shimmers while its value loads.
//   ShimmerValuePlaceholder { width: Ui.w(140); height: Ui.h(23) }
Rectangle {
    id: block

    property color baseColor: Qt.rgba(0.62, 0.62, 0.62, 0.3)
    property color highlightColor: Qt.rgba(0.62, 0.62, 0.62, 0.1)
    readonly property real band: 0.35

    implicitWidth: Ui.w(140)
    implicitHeight: Ui.h(18)
    radius: Ui.r(3)

    Component.onCompleted: ShimmerClock.users += 1
    Component.onDestruction: ShimmerClock.users -= 1

    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: block.baseColor }
        GradientStop { position: Math.max(0, ShimmerClock.phase * (1 + 2 * block.band) - 2 * block.band); color: block.baseColor }
        GradientStop { position: Math.max(0, Math.min(1, ShimmerClock.phase * (1 + 2 * block.band) - block.band)); color: block.highlightColor }
        GradientStop { position: Math.min(1, ShimmerClock.phase * (1 + 2 * block.band)); color: block.baseColor }
        GradientStop { position: 1; color: block.baseColor }
    }
}
