import QtQuick
import Corvid.Kit

// One token row of the wallet home: icon and symbol, then the balance over
// its fiat value, as the controller's rows give them.
Tapped {
    id: row

    required property string iconPath
    required property string symbolText
    required property string balanceText
    required property string fiatText

    implicitHeight: Ui.h(64)

    TokenIcon {
        id: icon
        anchors { left: parent.left; leftMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
        width: Ui.w(36)
        height: Ui.w(36)
        path: row.iconPath
    }
    TovText {
        anchors { left: icon.right; leftMargin: Ui.w(10); right: amounts.left; rightMargin: Ui.w(8)
                  verticalCenter: parent.verticalCenter }
        elide: Text.ElideRight
        text: row.symbolText
        size: 16
        font.weight: Font.DemiBold
        color: TovColors.text
    }
    Column {
        id: amounts
        anchors { right: parent.right; rightMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
        width: parent.width * 0.5
        spacing: Ui.h(2)
        TovText {
            objectName: "balanceText"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: row.balanceText
            size: 16
            font.weight: Font.DemiBold
            color: TovColors.text
        }
        TovText {
            objectName: "fiatText"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: row.fiatText
            size: 12
            color: TovColors.secondaryText
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Ui.w(16); rightMargin: Ui.w(16) }
        height: 1
        color: TovColors.line
    }
}
