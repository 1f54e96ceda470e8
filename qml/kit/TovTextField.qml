import QtQuick
import Corvid.Kit
import Corvid.Services

// The one-line form field with a thin underline that turns blue on focus.
// With showPasswordLevel the text is always obscured and a strength label
// (weak while the wallet password rule refuses the text, then normal or
// strong by length) sits at the end; with showObscureToggle
// it starts obscured with an eye button that reveals it. The end element
// shows while the field has focus or holds text.
//   TovTextField { hintText: Tr.t("password"); showPasswordLevel: true
//                  onChanged: text => controller.setPassword(text) }
Item {
    id: root

    property alias text: field.text
    property alias hintText: field.hintText
    property alias textStyle: field.textStyle
    property alias fontSize: field.fontSize
    property alias hintColor: field.hintColor
    property alias hintFontSize: field.hintFontSize
    property alias inputFilter: field.inputFilter
    property alias field: field
    // The error line under the field, read with it (see KitTextField).
    property alias problem: field.problem
    property bool showPasswordLevel: false
    property bool showObscureToggle: false
    // Follows the text from the start, also for a text set before the
    // field was shown.
    readonly property int level: TextTools.passwordLevel(field.text)
    property bool obscured: showObscureToggle

    signal changed(string text)

    implicitWidth: Ui.w(300)
    implicitHeight: Math.max(field.implicitHeight, Ui.h(44))

    function forceActiveFocus() { field.forceActiveFocus() }

    KitTextField {
        id: field
        objectName: "input"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        rightPadding: trailing.visible ? trailing.width + Ui.w(6) : 0
        enabled: root.enabled
        obscured: root.showPasswordLevel || root.obscured
        onEdited: text => root.changed(text)
        // The strength says how good the password is, never what it is.
        note: root.showPasswordLevel && field.length > 0 ? Tr.t(TextTools.passwordLabelKey(root.level)) : ""
    }

    Item {
        id: trailing
        objectName: "trailing"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: root.showPasswordLevel ? strength.width : root.showObscureToggle ? eye.width : 0
        height: Ui.w(22)
        visible: (root.showPasswordLevel || root.showObscureToggle) && (field.activeFocus || field.length > 0)

        Row {
            id: strength
            objectName: "strength"
            visible: root.showPasswordLevel
            anchors.verticalCenter: parent.verticalCenter
            spacing: Ui.w(3)

            TovText {
                objectName: "strengthLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t(TextTools.passwordLabelKey(root.level))
                size: 15
                color: TovColors.mainBlue
            }
            SvgImage {
                objectName: "strengthImage"
                anchors.verticalCenter: parent.verticalCenter
                width: Ui.w(14)
                height: Ui.w(16)
                asset: TextTools.passwordImage(root.level)
            }
        }

        PressArea {
            id: eye
            objectName: "eye"
            visible: !root.showPasswordLevel && root.showObscureToggle
            anchors.verticalCenter: parent.verticalCenter
            width: Ui.w(22)
            height: Ui.w(22)
            name: root.obscured ? Tr.t("show_password") : Tr.t("hide_password")
            onActivated: root.obscured = !root.obscured

            SvgImage {
                objectName: "eyeImage"
                anchors.fill: parent
                asset: root.obscured ? "images/eye_close.svg" : "images/eye_open.svg"
                color: root.obscured ? "transparent" : TovColors.key("c_000000_FFFFFF")
            }
        }
    }

    Rectangle {
        objectName: "underline"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: field.activeFocus ? TovColors.mainBlue : TovColors.line
    }
}
