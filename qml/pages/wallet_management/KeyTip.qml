import QtQuick
import Corvid.Kit

// One safety tip: a small blue square, a title and a grey text under it.
Item {
    id: root

    property string title
    property string tip

    implicitHeight: column.implicitHeight

    Rectangle {
        x: 0
        y: Ui.h(7)
        width: Ui.w(6)
        height: Ui.w(6)
        color: TovColors.mainBlue
    }
    Column {
        id: column
        x: Ui.w(14)
        width: root.width - x
        spacing: Ui.h(4)
        TovText { width: parent.width; wrapMode: Text.Wrap; size: 16; text: root.title }
        TovText { width: parent.width; wrapMode: Text.Wrap; size: 13; color: TovColors.secondaryText; text: root.tip }
    }
}
