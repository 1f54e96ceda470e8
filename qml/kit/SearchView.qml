import QtQuick
import Corvid.Kit
import Corvid.Services

// The password input of the edit dialog: a light grey box whose text starts
// hidden, with a button that shows and hides it and, while there is text, a
// button that clears it. It takes the focus when shown.
//   SearchView { hintText: Tr.t("input_wallet_password"); inputFilter: InputFilter { maxLength: 50 } }
Rectangle {
    id: root

    property alias text: field.text
    property alias hintText: field.hintText
    property alias textStyle: field.textStyle
    property alias fontSize: field.fontSize
    property alias hintColor: field.hintColor
    property alias hintFontSize: field.hintFontSize
    property alias hintWeight: field.hintWeight
    property alias inputFilter: field.inputFilter
    property alias field: field
    property color iconColor: Qt.rgba(0, 0, 0, 0.7)
    property bool revealed: false

    signal submitted(string text)

    implicitWidth: Ui.w(260)
    implicitHeight: Ui.h(40)
    color: TovColors.key("c_F8F8F8_151A26")
    radius: Ui.r(6)
    border.width: Math.max(1, Ui.r(0.5))
    border.color: TovColors.key("c_ECECEC_1F2839")

    Component.onCompleted: field.forceActiveFocus()

    KitTextField {
        id: field
        objectName: "input"
        anchors { left: parent.left; right: buttons.left; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: Ui.w(11)
        anchors.rightMargin: Ui.w(6)
        topPadding: 0
        bottomPadding: 0
        fontSize: 15
        obscured: !root.revealed
        onAccepted: root.submitted(text)
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: Ui.w(11); verticalCenter: parent.verticalCenter }
        spacing: Ui.w(10)

        PressArea {
            objectName: "clear"
            visible: field.length > 0
            width: Ui.w(15)
            height: Ui.w(15)
            anchors.verticalCenter: parent.verticalCenter
            name: Tr.t("clear_text")
            onActivated: field.clear()

            SvgImage {
                anchors.fill: parent
                asset: "images/chat_ic_search_clear.svg"
                color: root.iconColor
            }
        }

        PressArea {
            objectName: "reveal"
            width: Ui.w(20)
            height: Ui.w(20)
            anchors.verticalCenter: parent.verticalCenter
            name: root.revealed ? Tr.t("hide_password") : Tr.t("show_password")
            onActivated: root.revealed = !root.revealed

            SvgImage {
                objectName: "revealImage"
                anchors.fill: parent
                asset: "images/pwd_show.svg"
                color: root.iconColor
            }
        }
    }
}
