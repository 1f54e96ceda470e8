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
//
// A dialog a web page caused (askedByPage: a request of the page bridge, a
// prompt of the browser's) comes up under a click or a key already on its
// way, meant for the page: the second click of a double click, an Enter in
// the page's own field. It takes no press and no key until it has stood on
// top, still and shown, for Dialogs.pageArmingMs with none coming; each one
// meanwhile starts the wait again, and lands on a cover over the card (a
// press begun then is not taken, wherever it ends), which is dimmed; a
// press held since before it came holds it until let go. Enter
// never answers it from the dialog itself: only from a button the user put
// the keyboard on.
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
    property bool askedByPage: false
    // On top, still and shown: the route stage says so. A frame that is no
    // route (a gallery's) stands from the start.
    property bool standing: true
    readonly property bool armed: !askedByPage || arming.waited

    // A press or a key came before the dialog takes one: it waits again.
    function holdAnswers() {
        if (!askedByPage)
            return
        arming.waited = false
        letGo.stop()
        if (standing)
            arming.restart()
        else
            arming.stop()
    }
    onStandingChanged: holdAnswers()

    Timer {
        id: arming
        property bool waited: false
        interval: Dialogs.pageArmingMs
        // A press held since before the dialog came (a page's "hold to
        // charge") reaches it only as its release: the wait starts again
        // once it is let go.
        onTriggered: {
            if (Dialogs.pressHeld())
                letGo.start()
            else
                waited = true
        }
    }
    Timer {
        id: letGo
        interval: 50
        repeat: true
        onTriggered: {
            if (!Dialogs.pressHeld()) {
                stop()
                frame.holdAnswers()
            }
        }
    }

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
    Component.onCompleted: {
        forceActiveFocus()
        holdAnswers()
    }
    Accessible.role: Accessible.Dialog
    // Before the dialog takes keys, every key waits (specific handlers
    // below see them first and ask too).
    Keys.onPressed: event => {
        if (!armed) {
            holdAnswers()
            event.accepted = true
        }
    }
    Keys.onReturnPressed: runEnterAction()
    Keys.onEnterPressed: runEnterAction()

    function runEnterAction() {
        if (!armed) {
            holdAnswers()
            return
        }
        if (askedByPage)
            return
        if (typeof enterAction === "function")
            enterAction() // qmllint disable type
        else
            FormKeys.pressOnlySubmit(frame)
    }
    Keys.onEscapePressed: {
        if (!armed) {
            holdAnswers()
            return
        }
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
        opacity: frame.armed ? 1 : 0.6
        Behavior on opacity { NumberAnimation { duration: 120 } }
    }

    // While the card waits, a press on it lands here (and its wheel): a
    // press begun now is not taken once the card takes presses.
    MouseArea {
        objectName: "waitingCover"
        anchors.fill: parent
        enabled: !frame.armed
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onPressed: frame.holdAnswers()
        onWheel: wheel => wheel.accepted = true
    }
}
