import QtQuick
import Corvid.Kit
import Corvid.Services

// Covers the web page while it loads: a 100-unit rounded box in the middle
// with a white spinning ring and "more_loading" under it.
Item {
    id: view

    Rectangle {
        objectName: "loadingBox"
        anchors.centerIn: parent
        width: Ui.w(100)
        height: Ui.w(100)
        radius: Ui.r(8)
        color: ThemeColor.dark ? "#333333" : Qt.rgba(0, 0, 0, 0.5)

        ProgressRing {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Ui.w(22)
            width: Ui.w(32)
            height: Ui.w(32)
            color: "#FFFFFF"
            strokeWidth: 2
        }

        TovText {
            objectName: "loadingText"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Ui.w(16) }
            width: parent.width - Ui.w(8)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: Tr.t("more_loading")
            color: "#FFFFFF"
            size: 12
        }
    }
}
