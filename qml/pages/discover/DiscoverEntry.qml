import QtQuick
import Corvid.Kit
import Corvid.Services

// One entry of the discover hub: its icon, title and one-line description
// over a thin divider; the whole row answers taps.
Tapped {
    id: entry

    required property string iconPath
    required property string titleKey
    required property string descriptionKey

    height: Ui.h(17) + titleText.height + Ui.h(4) + descriptionText.height + Ui.h(18) + Ui.h(0.5)

    SvgImage {
        id: icon
        anchors { left: parent.left; leftMargin: Ui.w(18); verticalCenter: parent.verticalCenter }
        width: Ui.w(55)
        height: Ui.w(55)
        asset: entry.iconPath
    }
    TovText {
        id: titleText
        objectName: "entryTitle"
        anchors { left: icon.right; leftMargin: Ui.w(10); right: parent.right; rightMargin: Ui.w(18)
                  top: parent.top; topMargin: Ui.h(17) }
        elide: Text.ElideRight
        text: Tr.t(entry.titleKey)
        size: 17
    }
    TovText {
        id: descriptionText
        objectName: "entryDescription"
        anchors { left: titleText.left; right: titleText.right; top: titleText.bottom; topMargin: Ui.h(4) }
        elide: Text.ElideRight
        text: Tr.t(entry.descriptionKey)
        size: 13
        font.weight: Font.Medium
        color: TovColors.secondaryText
    }
    Rectangle {
        anchors { left: titleText.left; right: titleText.right; bottom: parent.bottom }
        height: Math.max(1, Ui.h(0.5))
        color: TovColors.line
    }
}
