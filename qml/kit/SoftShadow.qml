pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// A soft shadow under a rounded box, drawn as fading rounded rings so it
// looks the same with every scene graph backend.
//   SoftShadow { anchors.fill: card; radius: card.radius; blur: 10; offsetY: 2 }
Item {
    id: shadow

    property color color: Qt.rgba(0, 30 / 255, 96 / 255, 0.13)
    property real radius: 0
    property real blur: 10        // logical pixels
    property real spread: 0
    property real offsetX: 0
    property real offsetY: 2
    readonly property int steps: Math.max(1, Math.ceil(blur / 2))

    Repeater {
        model: shadow.blur > 0 ? shadow.steps : 0

        Rectangle {
            id: layer
            required property int index
            readonly property real grow: shadow.spread + (layer.index + 1) * shadow.blur / shadow.steps - shadow.blur / 2
            x: shadow.offsetX - grow
            y: shadow.offsetY - grow
            width: shadow.width + 2 * grow
            height: shadow.height + 2 * grow
            radius: shadow.radius + Math.max(0, grow)
            color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b,
                           shadow.color.a * 2 / shadow.steps * (1 - layer.index / shadow.steps))
        }
    }
}
