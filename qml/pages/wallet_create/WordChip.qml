import QtQuick
import Corvid.Kit

// One numbered word in a thin rounded border; a reader walks the words
// one by one ("1 abandon").
Rectangle {
    id: chip

    // Filled from the word model's roles.
    required property int number
    required property string word

    objectName: "wordChip" + number
    Accessible.role: Accessible.ListItem
    Accessible.name: chip.number + " " + chip.word

    width: row.implicitWidth + 2 * Ui.w(12)
    height: Ui.h(36)
    radius: Ui.r(5)
    color: TovColors.key("c_FFFFFF_1F2839")
    border.width: Math.max(1, Ui.r(1))
    border.color: TovColors.line

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Ui.w(6)
        TovText { text: chip.number; size: 17; color: TovColors.hint; Accessible.ignored: true }
        TovText { text: chip.word; size: 17; Accessible.ignored: true }
    }
}
