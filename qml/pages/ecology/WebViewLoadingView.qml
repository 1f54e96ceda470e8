import QtQuick
import Corvid.Kit
import Corvid.Services

// Shown over the web page while it loads: a 100-unit rounded box in the
// middle with a white spinning ring and "more_loading" under it. While
// `covering`, it hides the page entirely and takes every press, so nothing
// of a document the bar does not name can be read or used.
Item {
    id: view

    property bool covering: false

    Rectangle {
        objectName: "loadingCover"
        anchors.fill: parent
        visible: view.covering
        color: Themes.current.pageBackground

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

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
