import QtQuick
import Corvid.Kit

// The logo of a listing application: the add image until a logo is
// uploaded; once bytes are going, the picked picture in its place with the
// upload's progress ring over it (turning while the store's answer is
// awaited) and a remove mark beside it.
Item {
    id: tile

    property bool available: true
    property bool showLogo: false
    property bool hasLogo: false       // the store holds it (public address known)
    property url logoSource             // the picked file's address
    property real progress: 0
    property bool waiting: false       // all sent, the store has not answered

    signal add()
    signal remove()
    signal open()

    implicitWidth: Ui.w(80)
    implicitHeight: Ui.w(80)

    Tapped {
        objectName: "addLogo"
        anchors.fill: parent
        Accessible.name: Tr.t("select_logo")
        // The picked logo covers it while it shows.
        visible: !tile.hasLogo && !tile.showLogo
        opacity: tile.available ? 1 : 0.4
        onTap: tile.add()
        SvgImage {
            anchors.fill: parent
            asset: "images/ecology/ecology_upload_add.svg"
        }
    }

    Item {
        objectName: "logoLayer"
        anchors.fill: parent
        visible: tile.showLogo

        Tapped {
            anchors.fill: parent
            Accessible.name: Tr.t("application_logo")
            onTap: tile.open()
            Image {
                objectName: "logoImage"
                anchors.fill: parent
                source: tile.logoSource
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                asynchronous: true
            }
        }
        // A dimmed disc under the ring keeps it readable on any logo.
        Rectangle {
            anchors.centerIn: parent
            width: Ui.w(48)
            height: Ui.w(48)
            radius: width / 2
            color: "#99000000"
            visible: ring.visible
        }
        ProgressRing {
            id: ring
            objectName: "uploadRing"
            anchors.centerIn: parent
            width: Ui.w(40)
            height: Ui.w(40)
            strokeWidth: 3
            color: "white"
            visible: tile.progress !== 1 || tile.waiting
            value: tile.waiting ? -1 : tile.progress
        }
        Tapped {
            objectName: "removeLogo"
            Accessible.name: Tr.t("remove_logo")
            width: Ui.w(20)
            height: Ui.w(20)
            // Beside the logo's top right corner, never over the picture.
            x: parent.width + Ui.w(4)
            y: 0
            onTap: tile.remove()
            SvgImage {
                anchors.fill: parent
                asset: "images/wallet_ic_common_fail.svg"
            }
        }
    }
}
