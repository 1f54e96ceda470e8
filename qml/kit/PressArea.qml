import QtQuick
import Corvid.Kit

// A pressable area whose look is its content: a picture (back, close, scan,
// show password) or a row. It names itself for readers with `name` (a
// translated one for a picture) and presses like any kit button.
//   PressArea { name: Tr.t("close"); width: Ui.w(24); height: Ui.w(24); onActivated: dialog.close()
//               SvgImage { anchors.centerIn: parent; asset: "images/close.svg" } }
PressableItem {
    id: button

    default property alias content: area.data

    focusRadius: Math.min(width, height) / 2

    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.activate()
    }
}
