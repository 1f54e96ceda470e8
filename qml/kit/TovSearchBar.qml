import QtQuick
import Corvid.Kit
import Corvid.Services

// A search box: magnifier, one line of text; Enter submits.
//   TovSearchBar { hintText: Tr.t("search"); onSubmitted: text => controller.search(text) }
Item {
    id: root

    property alias text: field.text
    property alias hintText: field.hintText
    property alias field: field
    property color color: TovColors.field
    property real radius: Ui.r(15)
    property bool autofocus: false
    property bool shadow: false

    signal submitted(string text)

    implicitWidth: Ui.w(300)
    implicitHeight: Ui.h(36)

    TovShadowContainer {
        id: box
        anchors { fill: parent; rightMargin: Ui.w(16) }
        radius: root.radius
        color: root.color
        shadowVisible: root.shadow

        SvgImage {
            id: glass
            anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
            width: Ui.w(18)
            height: Ui.w(18)
            asset: "images/search_glass.svg"
        }

        KitTextField {
            id: field
            objectName: "input"
            anchors { left: glass.right; right: parent.right; verticalCenter: parent.verticalCenter }
            anchors.leftMargin: Ui.w(8)
            anchors.rightMargin: Ui.w(16)
            fontSize: 15
            focus: root.autofocus
            onAccepted: root.submitted(text)
            Component.onCompleted: {
                if (root.autofocus)
                    forceActiveFocus()
            }
        }
    }
}
