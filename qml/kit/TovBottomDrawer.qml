import QtQuick
import Corvid.Kit
import Corvid.Services

// A titled drawer that slides up from the bottom around any content, with a
// close mark. A tap beside it closes it.
//   TovDialogs.showTovBottomDrawer(choicesComponent, Tr.t("add_wallet"))
DialogFrame {
    id: drawer

    property string title
    default property alias content: contentColumn.data
    // Where content made later goes (TovDialogs.showTovBottomDrawer).
    readonly property alias contentColumn: contentColumn

    barrierDismissible: true
    bottomSheet: true
    entryScope: contentColumn
    Accessible.name: drawer.title

    Rectangle {
        id: sheet
        objectName: "sheet"
        // Centred at the pages' width on a wide window.
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Ui.contentWidth)
        // Rounded on top only: the lower corners run past the window's edge.
        height: contentColumn.implicitHeight + radius
        y: parent.height - contentColumn.implicitHeight + slide
        radius: Ui.r(36)
        color: TovColors.key("c_FFFFFF_151A26")

        property real slide: contentColumn.implicitHeight
        Component.onCompleted: slide = 0
        Behavior on slide { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        MouseArea {
            anchors.fill: parent
            onWheel: wheel => wheel.accepted = true
        }

        Column {
            id: contentColumn
            width: parent.width

            Item { width: 1; height: Ui.h(20) }

            TovText {
                objectName: "title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: drawer.title
                textStyle: TovTextStyle.m1
                size: 20
            }
        }

        PressArea {
            objectName: "closeMark"
            anchors { right: parent.right; rightMargin: Ui.w(20) - Ui.w(8); top: parent.top; topMargin: Ui.h(10) - Ui.w(8) }
            width: Ui.w(32)
            height: Ui.w(32)
            name: Tr.t("close")
            onActivated: drawer.close(undefined)

            SvgImage {
                anchors.centerIn: parent
                width: Ui.w(16)
                height: Ui.w(16)
                asset: "images/navi_close.svg"
                color: TovColors.secondaryText
            }
        }
    }
}
