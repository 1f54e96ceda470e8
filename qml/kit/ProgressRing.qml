import QtQuick
import QtQuick.Shapes

// A thin progress ring: shows `value` (0..1) when known, else turns.
Item {
    id: ring

    property real value: -1          // < 0: unknown, the ring turns
    property color color: "#0C71F8"
    property real strokeWidth: 2

    implicitWidth: 15
    implicitHeight: 15

    readonly property bool determinate: value >= 0

    Shape {
        anchors.fill: parent
        RotationAnimation on rotation {
            running: !ring.determinate && ring.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
        ShapePath {
            strokeColor: ring.color
            strokeWidth: ring.strokeWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: Math.max(0, (ring.width - ring.strokeWidth) / 2)
                radiusY: Math.max(0, (ring.height - ring.strokeWidth) / 2)
                startAngle: -90
                sweepAngle: ring.determinate ? 360 * Math.min(1, ring.value) : 270
            }
        }
    }
}
