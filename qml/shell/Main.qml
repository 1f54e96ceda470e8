import QtQuick
import QtQuick.Window

Window {
    width: 406
    height: 884
    visible: true
    title: qsTr("Corvid")

    Text {
        anchors.centerIn: parent
        text: "Corvid " + Qt.application.version
    }
}
