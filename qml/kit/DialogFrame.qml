import QtQuick
import Corvid.Kit
import Corvid.Services
import "FormKeys.js" as FormKeys

// The page of a dialog route: a dimmed barrier over the window with the
// dialog's card centred on it. A tap on the barrier closes the dialog only
// when barrierDismissible; Escape closes it unless backRefused, Enter runs
// its enterAction (its confirming button's). close() ends the route with
// the given result (undefined: no result). While it is up, the page behind
// it is out of reach of readers and of the Tab key (the route stage).
//   DialogFrame { id: dialog; Rectangle { ... card ...; onSomething: dialog.close(true) } }
FocusScope {
    id: frame

    default property alias card: holder.data
    property bool barrierDismissible: false
    property bool backRefused: false
    // What Escape does instead of closing without a result.
    property var escapeAction: null
    // What Enter does; by default it presses the dialog's only form button.
    property var enterAction: null
    property color barrierColor: Qt.rgba(0, 0, 0, 0.54)
    // How the card sits: centred, or at the bottom for sheets.
    property bool bottomSheet: false
    // Where a sheet's or drawer's controls are: as it opens the keyboard
    // starts on the first of them. A centred dialog keeps the focus on
    // itself, which readers announce by its name, unless it names the
    // control to start on (a question's answer that Enter gives).
    property Item entryScope: bottomSheet ? holder : null
    property Item entryControl: null

    function takeEntryFocus(reason) {
        if (FocusTrail.holdsFocus(frame))
            return
        const first = FocusTrail.isStop(entryControl) ? entryControl
                    : entryScope ? FocusTrail.firstStop(entryScope) : null
        if (first)
            first.forceActiveFocus(reason)
    }

    // Ends the dialog's route, once; later calls do nothing. A dialog with
    // another route over it stays open, and can close once it is on top again.
    function close(result) {
        if (closed || Dialogs.isCovered(frame))
            return
        closed = true
        if (!Dialogs.close(frame, result))
            closedOutsideNavigator(result)
    }
    property bool closed: false
    // When the dialog is not a route (a gallery, a test), it says so here.
    signal closedOutsideNavigator(var result)

    focus: true
    Component.onCompleted: forceActiveFocus()
    Accessible.role: Accessible.Dialog
    Keys.onReturnPressed: runEnterAction()
    Keys.onEnterPressed: runEnterAction()

    function runEnterAction() {
        if (typeof enterAction === "function")
            enterAction() // qmllint disable type
        else
            FormKeys.pressOnlySubmit(frame)
    }
    Keys.onEscapePressed: {
        if (backRefused)
            return
        if (typeof escapeAction === "function")
            escapeAction() // qmllint disable type
        else
            close(undefined)
    }

    Rectangle {
        objectName: "barrier"
        anchors.fill: parent
        color: frame.barrierColor

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                if (frame.barrierDismissible)
                    frame.close(undefined)
            }
            onWheel: wheel => wheel.accepted = true
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
