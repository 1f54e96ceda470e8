pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// A small indicator of rounded segments that turn, for load-more footers.
Item {
    id: indicator

    property real radius: 10
    property color color: "#999999"
    property bool animating: true

    implicitWidth: 2 * radius
    implicitHeight: 2 * radius

    Item {
        id: wheel
        anchors.fill: parent

        Repeater {
            model: 8

            Rectangle {
                id: segment
                required property int index
                width: indicator.radius / 4
                height: indicator.radius / 2
                radius: width / 2
                color: indicator.color
                opacity: 0.25 + 0.75 * (segment.index / 8)
                x: indicator.radius - width / 2
                y: 0
                transform: Rotation {
                    origin.x: segment.width / 2
                    origin.y: indicator.radius
                    angle: segment.index * 45
                }
            }
        }

        RotationAnimation on rotation {
            running: indicator.animating && indicator.visible
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
        }
    }
}
