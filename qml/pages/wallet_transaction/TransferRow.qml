import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// One transfer: direction icon, hash and time, signed amount or "pending".
Tapped {
    id: row

    required property WalletTransactionController controller
    required property int tab
    required property int index
    required property string iconPath
    required property string hashText
    required property string timeText
    required property string amountText
    required property string amountColorKey
    required property bool isPending

    height: Ui.h(68)
    // What was moved and when come first; the long hash last.
    name: (row.isPending ? Tr.t("pending") : row.amountText) + ", " + row.timeText + ", " + TextTools.heard(row.hashText)
    onTap: controller.openDetail(tab, index)

    Item {
        anchors.fill: parent
        SvgImage {
            id: icon
            anchors { left: parent.left; leftMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
            width: Ui.w(34)
            height: Ui.w(34)
            asset: row.iconPath
        }
        Column {
            anchors { left: icon.right; leftMargin: Ui.w(10); right: side.left; rightMargin: Ui.w(10); verticalCenter: parent.verticalCenter }
            spacing: Ui.h(4)
            OverFlowText { width: parent.width; text: row.hashText; size: 14 }
            TovText { text: row.timeText; size: 12; color: TovColors.secondaryText }
        }
        Item {
            id: side
            anchors { right: parent.right; rightMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
            width: Math.min(Ui.w(120), Math.max(amount.implicitWidth, badge.width))
            height: Ui.h(26)
            TovText {
                id: amount
                objectName: "amount"
                visible: !row.isPending
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, parent.width)
                horizontalAlignment: Text.AlignRight
                text: row.amountText
                size: 14
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                color: row.amountColorKey === "green" ? TovColors.key("c_1DCA62_00FD82") : row.amountColorKey === "blue" ? TovColors.mainBlue : TovColors.warning
            }
            Rectangle {
                id: badge
                objectName: "pendingBadge"
                visible: row.isPending
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: badgeText.implicitWidth + Ui.w(14)
                height: Ui.h(22)
                radius: height / 2
                color: TovColors.transparent
                border.color: TovColors.warning
                TovText { id: badgeText; anchors.centerIn: parent; text: Tr.t("pending"); size: 11; color: TovColors.warning }
            }
        }
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Ui.w(16) } height: 1; color: TovColors.line }
    }
}
