import QtQuick
import Corvid.Kit

// One full-width row of a section: a title, an optional grey subtitle (one
// line, elided), an optional red mark, a forward arrow and a divider below
// unless it is the last row.
Tapped {
    id: row

    property string title
    property string subtitle
    property string mark
    property bool isLast: false

    width: parent ? parent.width : 0
    height: Ui.h(56)

    Item {
        anchors.fill: parent

        TovText {
            id: titleText
            anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
            width: Math.min(implicitWidth, parent.width - Ui.w(70)
                            - (row.mark !== "" ? markDot.width + Ui.w(6) : 0))
            // Beside its mark a long title shrinks a little before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Ui.sp(14)
            elide: Text.ElideRight
            size: 17
            text: row.title
        }
        Rectangle {
            id: markDot
            objectName: "backupMark"
            visible: row.mark !== ""
            anchors { left: titleText.right; leftMargin: Ui.w(6); verticalCenter: parent.verticalCenter }
            width: markText.implicitWidth + Ui.w(12)
            height: markText.implicitHeight + Ui.h(4)
            radius: height / 2
            color: TovColors.warning
            TovText {
                id: markText
                anchors.centerIn: parent
                size: 11
                color: TovColors.key("c_FFFFFF_1F2839")
                text: row.mark
            }
        }
        TovText {
            objectName: "subtitle"
            visible: row.subtitle !== ""
            anchors { right: arrow.left; rightMargin: Ui.w(6); verticalCenter: parent.verticalCenter }
            width: Math.max(0, Math.min(implicitWidth, parent.width - titleText.width - arrow.width - Ui.w(50)))
            elide: Text.ElideRight
            maximumLineCount: 1
            size: 15
            color: TovColors.hint
            text: row.subtitle
        }
        SvgImage {
            id: arrow
            anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
            width: Ui.w(14)
            height: Ui.w(14)
            asset: "images/arrow_forward.svg"
            color: TovColors.hint
        }
        Rectangle {
            visible: !row.isLast
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Ui.w(15) }
            height: Math.max(1, Ui.h(0.5))
            color: TovColors.line
        }
    }
}
