import QtQuick
import Corvid.Kit
import Corvid.Services

// A picture of the application, tinted when `color` is set, tappable on its
// whole box (transparent parts too).
//   ImageView { path: "images/scan_black.svg"; width: Ui.w(16); height: Ui.w(16); onTap: ... }
Item {
    id: root

    property string path
    property color color: "transparent"
    property int fillMode: Image.PreserveAspectFit

    signal tap()

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    SvgImage {
        id: picture
        anchors.fill: parent
        asset: root.path
        color: root.color
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.tap()
    }
}
