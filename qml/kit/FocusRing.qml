import QtQuick
import Corvid.Kit

// The ring around a control that holds the keyboard focus: shown only when
// the focus came by Tab (never after a click), in the theme's ring colour,
// a little outside the item it sits in, so it never covers the content.
//   FocusRing { control: button; radius: button.radius + 2 }   // inside the button's face
Rectangle {
    // Whose focus it shows: the item it sits in, unless said otherwise.
    property Item control: parent
    property real gap: 2

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -(gap + border.width)
    z: 100
    visible: control !== null && control.KeyboardFocus.visible
    color: "transparent"
    border.width: 2
    border.color: TovColors.key("focusRing")
    Accessible.ignored: true
}
