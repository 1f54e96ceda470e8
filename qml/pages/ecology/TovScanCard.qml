import QtQuick
import Corvid.Kit

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// One card of the explorer statistics: title at the left, value at the
// right, or a shimmering bar while the list has not answered.
Rectangle {
    id: card

    property var rows: null
    property bool loaded: false
    property real rowHeight: Ui.h(50)
    property real titleSize: 13
    property real valueSize: 13
    property color titleColor: TovColors.hint
    property color valueColor: TovColors.text

    height: column.height
    radius: Ui.r(8)
    color: TovColors.key("c_FFFFFF_1F2839")

    Column {
        id: column
        width: parent.width
        Repeater {
            model: card.rows
            Item {
                id: row
                required property int index
                required property string title
                required property string value
                objectName: "statRow" + row.index
                width: column.width
                height: card.rowHeight
                TovText {
                    // Up to the value's drawn text: the value's box is fixed, so
                    // neither width follows the other round.
                    anchors { left: parent.left; leftMargin: Ui.w(15); right: parent.right
                              rightMargin: Ui.w(15) + (card.loaded ? valueText.contentWidth : Ui.w(140)) + Ui.w(8)
                              verticalCenter: parent.verticalCenter }
                    text: row.title
                    size: card.titleSize
                    color: card.titleColor
                    elide: Text.ElideRight
                }
                TovText {
                    id: valueText
                    objectName: "statValue"
                    visible: card.loaded
                    anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                    width: row.width * 0.55
                    horizontalAlignment: Text.AlignRight
                    text: row.value
                    size: card.valueSize
                    color: card.valueColor
                    elide: Text.ElideLeft
                }
                ShimmerValuePlaceholder {
                    objectName: "statPlaceholder"
                    visible: !card.loaded
                    anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                    width: Ui.w(140)
                    height: Ui.h(14)
                }
                Rectangle {
                    visible: row.index > 0
                    anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: Ui.w(15); rightMargin: Ui.w(15) }
                    height: 1
                    color: TovColors.line
                }
            }
        }
    }
}
