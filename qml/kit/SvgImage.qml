import QtQuick
import Qt5Compat.GraphicalEffects

// A vector picture shipped with the application, drawn at its view size and
// optionally tinted with one colour: SvgImage { asset: "images/back.svg"; color: "black" }
Item {
    id: svg

    property string asset
    property color color: "transparent"

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    Image {
        id: picture
        anchors.fill: parent
        source: svg.asset ? "qrc:/assets/" + svg.asset : ""
        sourceSize.width: Math.max(1, svg.width)
        sourceSize.height: Math.max(1, svg.height)
        fillMode: Image.PreserveAspectFit
        visible: svg.color.a === 0
    }

    ColorOverlay {
        anchors.fill: picture
        source: picture
        color: svg.color
        visible: svg.color.a > 0
    }
}
