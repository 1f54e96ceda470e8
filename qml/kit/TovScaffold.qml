import QtQuick
import Corvid.Kit
import Corvid.Services
import "FormKeys.js" as FormKeys

// The frame of every screen: an optional title bar (back button, title,
// actions), the body, an optional bar fixed at the bottom, and a back
// guard. Tapping empty space in the body takes the focus from the fields.
// Escape leaves a page that offers a way back; Enter presses the page's
// only form button (a Normal TovFlatButton) when it has exactly one.
//
//   TovScaffold {
//       title: I18n.t("address_book")
//       onBack: Navigator.back()
//       willPop: () => controller.canLeave()     // optional; may return a Promise
//       actions: [ Tapped { ... } ]
//       Column { ... }                           // the body
//   }
FocusScope {
    id: scaffold

    enum NavigationButtonType { Back, None }
    enum NavigationBackType { Dark, White }

    default property alias body: bodyArea.content
    property alias actions: actionRow.data
    property alias leading: leadingSlot.data
    property alias titleView: titleSlot.data
    property alias bottomNavigationBar: bottomSlot.data

    property int navigationButtonType: TovScaffold.Back
    property int navigationBackType: TovScaffold.Dark
    property string title
    // A title view that takes all the room between the back arrow and the
    // actions (a search field) instead of the centred slot.
    property bool titleViewFillsBar: false
    property color titleColor: TovColors.text
    property bool showAppBar: true
    property bool resizeToAvoidBottomInset: true   // no on-screen keyboard on the desktop
    property color appBarColor: TovColors.key("c_FFFFFF_151A26")
    property real elevation: 0
    property color backgroundColor: Themes.current.pageBackground
    property int systemOverlayStyle: 0             // the desktop window has no status bar
    // The back guard: a function returning (or resolving to) true when the
    // page may close. Consulted by back requests the page may refuse.
    property var willPop: null
    // What Escape does in place of a back request (a page whose back
    // button does more than go back).
    property var escapeAction: null
    // What readers and the window call the page where its title does not
    // say it (a step of several, a title bar that is a search field).
    property string readerName
    // What a result page says happened, or what went wrong in place:
    // heard with the page's name as it comes on top, and by itself
    // whenever it changes while the page is there.
    property string outcome
    // The control the keyboard starts on when it is not the first one (the
    // checked row of a choice, a result page's next step). While the
    // keyboard is still where the page put it, a new one takes it (the step
    // a result page offers once its look-up ends).
    property Item entryControl: null
    // Where the page, not the user, last put the keyboard.
    property Item placedFocus: null
    // Once the new control's own bindings (whether it is a stop) have settled.
    onEntryControlChanged: Qt.callLater(scaffold.followEntry) // qmllint disable type
    function followEntry() {
        if (FocusTrail.isStop(entryControl) && placedFocus && placedFocus.activeFocus && placedFocus !== entryControl)
            place(entryControl, placedFocus.KeyboardFocus.visible ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    function place(control, reason) {
        placedFocus = control
        control.forceActiveFocus(reason)
    }
    // Set by the route stage once it has named the window by the page;
    // from then on a new name or outcome is told while the page shows.
    property bool named: false

    // The back button of the title bar.
    signal back()

    readonly property real appBarHeight: Ui.h(56)
    readonly property bool hasLeading: leadingSlot.children.length > 0
    readonly property bool hasTitleView: titleSlot.children.length > 0

    focus: true

    // What readers and the window call the page: its own name, its title,
    // or on a page that shows neither (a result page), the first text it
    // shows.
    function pageName() {
        return scaffold.readerName !== "" ? scaffold.readerName
             : scaffold.title !== "" ? scaffold.title : FocusTrail.firstText(bodyArea)
    }

    // What readers hear as the page comes on top: its name, and what
    // happened when it says.
    function arrivalText() {
        const name = pageName()
        return name === "" ? scaffold.outcome
             : scaffold.outcome === "" ? name : Tr.t("titled_text", [name, scaffold.outcome])
    }

    onReaderNameChanged: {
        if (!scaffold.named || !scaffold.visible || !scaffold.Window.window)
            return
        scaffold.Window.window.title = pageName()
        // A control that renamed the page (a tab) has said the name already.
        const focused = scaffold.Window.activeFocusItem
        if (!focused || focused.Accessible.name !== pageName())
            Announcer.say(pageName(), scaffold)
    }
    onOutcomeChanged: {
        if (scaffold.named && scaffold.visible)
            Announcer.say(scaffold.outcome, scaffold)
    }

    // As the page comes on top the keyboard starts on its first control,
    // so the first Space or Enter acts on it: below the title bar (the
    // back arrow would close the page), unless the page put the focus on
    // a control itself; on the heading when the page has no control.
    function takeEntryFocus(reason) {
        if (FocusTrail.holdsFocus(scaffold))
            return
        const first = (FocusTrail.isStop(entryControl) ? entryControl : null)
                || FocusTrail.firstStop(bodyArea) || FocusTrail.firstStop(bottomSlot)
                || FocusTrail.firstStop(titleSlot) || FocusTrail.firstStop(actionRow)
        if (first)
            place(first, reason)
        else if (titleText.visible)
            titleText.forceActiveFocus(reason)
    }

    // The control that held the keyboard went away under it (hidden, or
    // greyed): the keyboard goes on to the next control of the body, or
    // starts on the page again.
    function takeFocusAfter(lost, reason) {
        const next = FocusTrail.nextStop(lost, bodyArea)
        if (next)
            place(next, reason)
        else
            takeEntryFocus(reason)
    }

    // A back request the page may refuse (Escape, the mouse's back button).
    function maybePop() {
        if (typeof willPop !== "function") {
            Navigator.back()
            return
        }
        const answer = willPop() // qmllint disable type
        if (answer && typeof answer.then === "function")
            answer.then(allowed => { if (allowed === true) Navigator.back() })
        else if (answer === true)
            Navigator.back()
    }

    Keys.onEscapePressed: event => {
        if (navigationButtonType === TovScaffold.None) {
            event.accepted = false      // a page with no way back; one around it may have one
            return
        }
        if (typeof escapeAction === "function")
            escapeAction() // qmllint disable type
        else
            maybePop()
    }
    Keys.onBackPressed: maybePop()
    // Enter on the page (a field, or nothing focused): its form's button.
    Keys.onReturnPressed: event => event.accepted = FormKeys.pressOnlySubmit(scaffold)
    Keys.onEnterPressed: event => event.accepted = FormKeys.pressOnlySubmit(scaffold)

    Rectangle {
        anchors.fill: parent
        color: scaffold.backgroundColor
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: scaffold.maybePop()
    }

    Rectangle {
        id: appBar
        objectName: "appBar"
        visible: scaffold.showAppBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: visible ? scaffold.appBarHeight : 0
        color: scaffold.appBarColor
        z: 1

        // The elevation as a soft line of shadow under the bar.
        Rectangle {
            visible: scaffold.elevation > 0
            anchors { left: parent.left; right: parent.right; top: parent.bottom }
            height: Math.min(8, scaffold.elevation * 2)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.12) }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        Item {
            id: leadingArea
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: Ui.w(48)

            Item {
                id: leadingSlot
                anchors.fill: parent
                visible: scaffold.navigationButtonType !== TovScaffold.None
            }

            PressArea {
                id: backButton
                objectName: "backButton"
                anchors.centerIn: parent
                width: Ui.w(30)
                height: Ui.w(30)
                visible: scaffold.navigationButtonType !== TovScaffold.None && !scaffold.hasLeading
                name: Tr.t("back")
                onActivated: scaffold.back()

                SvgImage {
                    anchors.centerIn: parent
                    width: Ui.w(9)
                    height: Ui.w(17)
                    // The light arrow on a dark bar as well.
                    asset: scaffold.navigationBackType === TovScaffold.White || Themes.dark
                           ? "images/navi_back_white.svg" : "images/navi_back.svg"
                }
            }
        }

        Row {
            id: actionRow
            anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
            spacing: Ui.w(12)
        }

        Item {
            id: titleSlot
            readonly property real side: Math.max(leadingArea.width, actionRow.width + Ui.w(12))
            x: scaffold.titleViewFillsBar ? leadingArea.width : side
            width: scaffold.titleViewFillsBar ? parent.width - leadingArea.width - actionRow.width - Ui.w(24)
                                              : parent.width - 2 * side
            height: parent.height
        }

        TovText {
            id: titleText
            objectName: "titleText"
            Accessible.role: Accessible.Heading
            Accessible.focusable: true
            // A page without a title has no heading, not an empty one.
            visible: !scaffold.hasTitleView && scaffold.title !== ""
            // Centred over the bar while it fits there; a longer title (wide
            // actions, a narrow window) takes the room between the back arrow
            // and the actions instead.
            readonly property bool centred: titleMetrics.advanceWidth <= titleSlot.width
            readonly property real room: parent.width - leadingArea.width - actionRow.width - Ui.w(24)
            anchors.verticalCenter: parent.verticalCenter
            x: centred ? titleSlot.x : leadingArea.width
            width: centred ? titleSlot.width : Math.max(titleSlot.width, room)
            horizontalAlignment: Text.AlignHCenter
            // A long title on a narrow window shrinks a little before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Ui.sp(12)
            elide: Text.ElideRight
            maximumLineCount: 1
            text: scaffold.title
            textStyle: TovTextStyle.n1
            color: scaffold.titleColor
        }

        TextMetrics {
            id: titleMetrics
            font: titleText.font
            text: scaffold.title
        }
    }

    TouchCloseSoftKeyboard {
        id: bodyArea
        objectName: "body"
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: bottomSlot.top }
        focus: true
    }

    Item {
        id: bottomSlot
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: childrenRect.height
    }
}
