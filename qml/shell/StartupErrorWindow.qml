import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window

// Shown in place of the wallet when start-up cannot go on: what failed and
// the detail that helps to fix it. Closing it ends the application.
ApplicationWindow {
    id: window

    required property string message
    required property string detail

    width: 480
    // Tall enough for a long detail (several configuration keys at fault).
    height: Math.min(Math.max(240, layout.implicitHeight + 40), Math.max(240, Screen.desktopAvailableHeight - 80))
    x: (Screen.width - width) / 2
    y: (Screen.height - height) / 2
    visible: true
    title: "Corvid"

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        Label {
            text: "Corvid could not start"
            font.pixelSize: 18
            font.bold: true
        }
        Label {
            objectName: "startupErrorMessage"
            Layout.fillWidth: true
            text: window.message
            textFormat: Text.PlainText   // error texts may quote paths and file contents
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "startupErrorDetail"
            Layout.fillWidth: true
            visible: text.length > 0
            text: window.detail
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 12
            color: "#575C60"
        }
        Item { Layout.fillHeight: true }
        Button {
            Layout.alignment: Qt.AlignRight
            text: "Close"
            onClicked: window.close()
        }
    }
}
