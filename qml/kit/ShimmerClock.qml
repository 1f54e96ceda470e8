pragma Singleton
import QtQuick

// One sweep for every shimmer placeholder on screen, so they shine in step.
// It runs only while some placeholder exists.
QtObject {
    id: clock

    property real phase: 0
    property int users: 0
    readonly property int period: 1500

    property NumberAnimation sweep: NumberAnimation {
        target: clock
        property: "phase"
        from: 0
        to: 1
        duration: clock.period
        loops: Animation.Infinite
        running: clock.users > 0
    }
}
