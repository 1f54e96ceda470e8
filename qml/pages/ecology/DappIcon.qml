import QtQuick
import Corvid.Kit

// A DApp's icon with rounded corners: the network image of iconUrl with the
// built-in picture while it loads, the built-in picture alone when there is
// no address (no request then).
Item {
    id: icon

    property string iconUrl
    property real radius: Ui.r(10)

    Rectangle {
        id: mask
        anchors.fill: parent
        radius: icon.radius
        clip: true
        color: "transparent"

        SvgImage {
            anchors.fill: parent
            visible: icon.iconUrl === ""
            asset: "images/ecology/ecology_drav_icon.svg"
        }
        NetworkImage {
            anchors.fill: parent
            visible: icon.iconUrl !== ""
            source: icon.iconUrl
            loading: Component {
                SvgImage { asset: "images/ecology/ecology_drav_icon.svg" }
            }
        }
    }
}
