pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// A sheet on the window's bottom edge: a card with rounded corners, the
// title and a close icon over the content, which stacks in a column. A tap
// beside the card or the icon closes it.
//   BottomSheetFrame { id: sheet; title: Tr.t("payment_detail"); cardName: "confirmSheet"
//       TovFlatButton { width: parent.width; onTap: sheet.close(undefined) } }
DialogFrame {
    id: sheet

    property string title
    default property alias content: column.data
    // Names of the card and of the title, for tests to find them.
    property string cardName
    property string titleName
    property color cardColor: TovColors.key("c_FFFFFF_151A26")
    property real margins: Ui.w(20)
    property real spacing: Ui.h(14)
    // The room above and below the content, together.
    property real verticalPadding: Ui.h(40)

    barrierDismissible: true
    bottomSheet: true
    // The keyboard starts on the content, not on the close icon.
    entryScope: column
    Accessible.name: sheet.title

    Rectangle {
        objectName: sheet.cardName
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: stack.implicitHeight + sheet.verticalPadding
        radius: Ui.r(16)
        color: sheet.cardColor
        MouseArea { anchors.fill: parent }

        Column {
            id: stack
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: sheet.margins }
            spacing: sheet.spacing

            Item {
                width: parent.width
                height: Ui.h(30)
                TovText {
                    objectName: sheet.titleName
                    anchors.centerIn: parent
                    text: sheet.title
                    size: 17
                    textStyle: TovTextStyle.medium
                }
                Tapped {
                    objectName: "closeSheet"
                    Accessible.name: Tr.t("close")
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Ui.w(30)
                    height: Ui.w(30)
                    onTap: sheet.close(undefined)
                    SvgImage { anchors.centerIn: parent; width: Ui.w(16); height: Ui.w(16); asset: "images/navi_close.svg" }
                }
            }
            Column {
                id: column
                width: parent.width
                spacing: sheet.spacing
            }
        }
    }
}
