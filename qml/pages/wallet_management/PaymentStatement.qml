import QtQuick
import Corvid.Kit

// One statement: a small black square, a bold title and a text under it.
Item {
    id: root

    property string title
    property string text

    implicitHeight: column.implicitHeight

    Rectangle {
        y: Ui.h(6)
        width: Ui.w(5)
        height: Ui.w(5)
        color: TovColors.text
    }
    Column {
        id: column
        x: Ui.w(12)
        width: root.width - x
        spacing: Ui.h(4)
        TovText { width: parent.width; wrapMode: Text.Wrap; size: 15; textStyle: TovTextStyle.bold; text: root.title }
        TovText { width: parent.width; wrapMode: Text.Wrap; size: 13; color: TovColors.secondaryText; text: root.text }
    }
}
