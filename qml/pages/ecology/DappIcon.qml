import QtQuick
import Corvid.Kit

// A DApp's icon with rounded corners: the network image of iconUrl with the
// built-in picture while it loads and when it fails, the built-in picture
// alone when there is no address (no request then). Addresses come from
// the directory and from pages: only http(s) ones are loaded, so a "file:"
// or "qrc:" address never shows a local picture.
Item {
    id: icon

    property string iconUrl
    property real radius: Ui.r(10)
    property string placeholder: "images/ecology/ecology_drav_icon.svg"
    readonly property string webAddress: /^https?:\/\/[^\/?#\s]/i.test(icon.iconUrl) ? icon.iconUrl : ""

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: icon.radius
        clip: true
        color: "transparent"

        SvgImage {
            objectName: "iconPlaceholder"
            anchors.fill: parent
            visible: image.status !== Image.Ready
            asset: icon.placeholder
        }
        NetworkImage {
            id: image
            objectName: "iconImage"
            anchors.fill: parent
            visible: icon.webAddress !== ""
            source: icon.webAddress
            // The placeholder under it stands in while it loads: no ring.
            loading: Component { Item {} }
        }
    }
}
