import QtQuick
import Corvid.Kit

// What every pressable kit control shares: it is a button to assistive
// technology (named by `name`, pressed by its press action), a stop of the
// Tab order while enabled, pressed by Enter and Space, and ringed while it
// holds the keyboard focus. `activated` is its one action, however given,
// except while a loading view covers the window: then a press says why it
// does nothing.
// One that stands for a state (a ticked row among others, a tab, an on/off
// star) is checkable, and readers hear whether it is checked; among radio
// rows the arrows move the choice.
//   PressableItem { name: Tr.t("close"); onActivated: dialog.close() }
//   PressableItem { checkable: true; checked: chosen; Accessible.role: Accessible.RadioButton; ... }
Item {
    id: control

    // What a reader calls the control.
    property string name
    property alias focusRadius: ring.radius
    // Enter on the page presses it when it is the page's only such control.
    property bool submits: false
    property bool checkable: false
    property bool checked: false

    signal activated()

    function activate() {
        if (!enabled || !visible)
            return
        // Under a loading view nothing acts; the keyboard and readers still reach it.
        if (Busy.covering) {
            Busy.refusePress(control)
            return
        }
        FocusTrail.notePressed(control)
        activated()
    }

    activeFocusOnTab: enabled && visible
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.focusable: true
    Accessible.checkable: checkable
    Accessible.checked: checkable && checked
    Accessible.onPressAction: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    Keys.onSpacePressed: activate()
    // A choice among others (a radio row): Up and Down move the choice.
    Keys.onUpPressed: event => event.accepted = moveChoice(false)
    Keys.onDownPressed: event => event.accepted = moveChoice(true)

    // The next (or previous) radio of the same group in the Tab order
    // takes the keyboard and is chosen; false when there is none.
    function moveChoice(forward) {
        if (!control.checkable || control.Accessible.role !== Accessible.RadioButton)
            return false
        const group = control.parent ? control.parent.parent : null
        let next = control
        for (let steps = 0; steps < 8; ++steps) {
            next = next.nextItemInFocusChain(forward)
            if (!next || next === control)
                return false
            if (next.checkable === true && next.Accessible.role === Accessible.RadioButton
                    && next.parent && (next.parent === control.parent || next.parent.parent === group)) {
                next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                next.activate()
                return true
            }
        }
        return false
    }

    FocusRing {
        id: ring
    }
}
