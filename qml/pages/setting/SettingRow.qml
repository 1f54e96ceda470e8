import QtQuick
import Corvid.Kit
import Corvid.Services

// One row of a settings card: an optional icon, the title filling the
// line, and at its end a forward arrow, a tick or a blue link text; a thin
// divider under it unless it is the last of its card. The whole row
// answers taps.
//   SettingRow { title: Tr.t("theme_style"); onTap: controller.openTheme() }
Tapped {
    id: row

    property string icon
    property real iconSize: Ui.w(22)
    property string title
    property bool showLine: true
    property bool showArrow: true
    property bool showTick: false
    property bool ticked: false
    property string linkText
    property string linkIcon
    // Free room at the end of the row (a switch).
    default property alias trailing: trailingSlot.data

    width: parent ? parent.width : 0
    height: Ui.h(56)
    // A row with a tick is one choice among its card's rows.
    checkable: showTick
    checked: ticked
    Accessible.role: showTick ? Accessible.RadioButton : Accessible.Button

    Item {
        width: row.width
        height: row.height

        SvgImage {
            id: leadingIcon
            visible: row.icon !== ""
            anchors { left: parent.left; leftMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
            width: visible ? row.iconSize : 0
            height: row.iconSize
            asset: row.icon
        }
        TovText {
            id: titleText
            objectName: "rowTitle"
            anchors { left: leadingIcon.right; leftMargin: row.icon !== "" ? Ui.w(12) : 0
                      verticalCenter: parent.verticalCenter }
            width: Math.min(implicitWidth, end.x - x - Ui.w(8))
            elide: Text.ElideRight
            text: row.title
            size: 17
        }
        Row {
            id: end
            anchors { right: parent.right; rightMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
            spacing: Ui.w(6)

            Item {
                id: trailingSlot
                anchors.verticalCenter: parent.verticalCenter
                width: childrenRect.width
                height: childrenRect.height
            }
            SvgImage {
                visible: row.linkIcon !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: Ui.w(18)
                height: Ui.w(18)
                asset: row.linkIcon
            }
            TovText {
                objectName: "rowLink"
                visible: row.linkText !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.width * 0.55)
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideMiddle
                text: row.linkText
                size: 14
                color: TovColors.mainBlue
            }
            SvgImage {
                objectName: "rowTick"
                visible: row.showTick
                anchors.verticalCenter: parent.verticalCenter
                width: Ui.w(22)
                height: Ui.w(22)
                asset: "images/tick_selected.svg"
                opacity: row.ticked ? 1 : 0
            }
            SvgImage {
                visible: row.showArrow && !row.showTick && row.linkText === ""
                anchors.verticalCenter: parent.verticalCenter
                width: Ui.w(16)
                height: Ui.w(16)
                asset: "images/arrow_forward.svg"
            }
        }
        Rectangle {
            visible: row.showLine
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                      leftMargin: Ui.w(16); rightMargin: Ui.w(16) }
            height: Math.max(1, Ui.h(0.5))
            color: TovColors.key("c_EEF0F3_1F2839")
        }
    }
}
