import QtQuick
import QtQuick.Controls
import Corvid.Kit

// The page of a route whose screen is not built yet: it names the route, the
// page and the controller that will serve it.
Rectangle {
    id: page

    property string routeName
    property var routeArguments: ({})
    property QtObject controller: null
    property string pageType
    property string controllerType
    property bool looksUpController: false

    color: "#F5F7FA"

    // Pages that look their controller up do so when they are built.
    Component.onCompleted: {
        if (looksUpController && controllerType)
            controller = Controllers.find(controllerType)
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - Ui.w(48)
        spacing: Ui.h(12)

        Text {
            width: parent.width
            text: page.routeName
            font.pixelSize: Ui.sp(22)
            font.bold: true
            color: "#1F2329"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
        }
        Text {
            width: parent.width
            text: page.pageType + (page.controllerType ? " · " + page.controllerType : "")
            font.pixelSize: Ui.sp(13)
            color: "#646A73"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: "This screen is on its way."
            font.pixelSize: Ui.sp(13)
            color: "#8F959E"
            horizontalAlignment: Text.AlignHCenter
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: Navigator.stack.length > 1
            text: "Back"
            onClicked: Navigator.back()
        }
    }
}
