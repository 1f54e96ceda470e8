import QtQuick
import QtQuick.Controls.Basic as Basic
import Corvid.Kit
import Corvid.Services

// The text button of dialogs and sheets: a rounded fill with a splash while
// pressed, one line of text. A disabled button has no handler and no splash.
// It takes the focus by Tab only (a click leaves the focus where it was);
// Enter, Space and a reader's press press it.
//   Button { text: I18n.t("cancel"); color: "white"; borderColor: TovColors.mainBlue; onTap: ... }
Basic.AbstractButton {
    id: button

    property color color: TovColors.mainBlue
    property color disabledColor: "#0C71F8"
    property var borderColor: undefined       // a 1-pixel border when set
    property real radius: Ui.r(5)
    property TextStyle textStyle: TovTextStyle.n1
    property real fontSize: 14                // design units
    property color textColor: textStyle ? textStyle.color : TovColors.text
    property real margin: 0
    property real insets: 0

    signal tap()

    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.focusable: true
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()
    hoverEnabled: enabled
    padding: insets
    leftInset: margin
    rightInset: margin
    topInset: margin
    bottomInset: margin
    implicitWidth: contentItem.implicitWidth + 2 * (insets + margin) + Ui.w(24)
    implicitHeight: Ui.h(40)

    onClicked: {
        // Under a loading view nothing acts: a press says why.
        if (Busy.covering)
            Busy.refusePress(button)
        else
            tap()
    }

    background: Rectangle {
        radius: button.radius
        color: button.enabled ? button.color : button.disabledColor
        border.width: button.borderColor !== undefined && button.borderColor !== null ? 1 : 0
        border.color: button.borderColor !== undefined && button.borderColor !== null ? button.borderColor : "transparent"

        FocusRing {
            control: button
            radius: parent.radius + 2
        }

        // The splash: a veil over the fill, clipped by the same radius.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "#000000"
            opacity: button.enabled && button.pressed ? 0.12 : 0
            Behavior on opacity { NumberAnimation { duration: 120 } }
        }
    }

    contentItem: TovText {
        text: button.text
        textStyle: button.textStyle
        size: button.fontSize
        color: button.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        elide: Text.ElideRight
        Accessible.ignored: true
    }

    HoverHandler {
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
