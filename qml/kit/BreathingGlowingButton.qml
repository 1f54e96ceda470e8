import QtQuick
import Corvid.Kit
import Corvid.Services

// A frame whose glow swells and fades once (3 s up, 3 s down) each time it
// appears, and then stays dark.
//   BreathingGlowingButton { width: ...; height: Ui.h(116); color: "yellow"; WalletCardFace { ... } }
Item {
    id: frame

    default property alias content: holder.data
    property color color: "#FFFF00"
    readonly property int breathMs: 3000
    readonly property real maxGlow: 6       // logical pixels
    property real breath                    // 0 .. 1 .. 0, from the animation below
    property bool stopped: false
    readonly property real glow: stopped ? 0 : breath * maxGlow

    SoftShadow {
        objectName: "glow"
        anchors.fill: parent
        visible: !frame.stopped && frame.glow > 0.05
        radius: Ui.r(10)
        color: frame.color
        blur: frame.glow
        spread: frame.glow
        offsetY: 0
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    SequentialAnimation on breath {
        running: !frame.stopped
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: frame.breathMs }
        NumberAnimation { from: 1; to: 0; duration: frame.breathMs }
    }

    Timer {
        objectName: "stopTimer"
        interval: 2 * frame.breathMs
        running: true
        onTriggered: frame.stopped = true
    }
}
