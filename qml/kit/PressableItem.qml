import QtQuick
import Corvid.Kit

// What every pressable kit control shares: it is a button to assistive
// technology (named by `name`, pressed by its press action), a stop of the
// Tab order while enabled, pressed by Enter and Space, and ringed while it
// holds the keyboard focus. `activated` is its one action, however given.
//   PressableItem { name: Tr.t("close"); onActivated: dialog.close() }
Item {
    id: control

    // What a reader calls the control.
    property string name
    property alias focusRadius: ring.radius
    // Enter on the page presses it when it is the page's only such control.
    property bool submits: false

    signal activated()

    function activate() {
        if (enabled && visible)
            activated()
    }

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.focusable: true
    Accessible.onPressAction: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()

    FocusRing {
        id: ring
    }
}
