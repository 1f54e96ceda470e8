import QtQuick
import QtQuick.Dialogs
import QtMultimedia
import Corvid.Kit
import Corvid.Scanner

// "/scanner": one QR code from the camera (where there is one) or from a
// picture file; the page closes with its text. The frame is only a guide:
// codes are read anywhere in the picture.
Rectangle {
    id: page

    property string routeName
    required property ScanController controller

    color: TovColors.black
    focus: true
    Keys.onEscapePressed: Navigator.back()

    VideoOutput {
        id: video
        objectName: "video"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }

    Component.onCompleted: page.controller.startCamera(video)

    TovText {
        objectName: "cameraError"
        visible: page.controller.cameraFailed
        anchors { horizontalCenter: parent.horizontalCenter; top: frame.top; topMargin: Ui.w(90) }
        text: "\u26A0"
        size: 28
        color: TovColors.warning
    }

    Item {
        id: bar
        y: Ui.h(12)
        width: parent.width
        height: Ui.h(44)

        Tapped {
            objectName: "backButton"
            Accessible.name: Tr.t("back")
            anchors { left: parent.left; leftMargin: Ui.w(10); verticalCenter: parent.verticalCenter }
            width: Ui.w(30)
            height: Ui.w(30)
            onTap: Navigator.back()
            SvgImage { anchors.centerIn: parent; width: Ui.w(9); height: Ui.w(17); asset: "images/navi_back_white.svg" }
        }
        TovText {
            objectName: "title"
            anchors.centerIn: parent
            text: Tr.t("poster_tips3")
            textStyle: TovTextStyle.n1
            color: TovColors.white
        }
    }

    Item {
        id: frame
        objectName: "scanFrame"
        anchors { top: bar.bottom; topMargin: Ui.h(140); horizontalCenter: parent.horizontalCenter }
        width: Ui.w(205)
        height: Ui.w(205)

        SvgImage { objectName: "frameBackground"; anchors.fill: parent; asset: "images/scan_frame.svg" }
        SvgImage {
            id: line
            objectName: "scanLine"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(172)
            height: Ui.w(3)
            asset: "images/scan_line.svg"

            // How far down the frame the line is, 0 to 1. The sweep moves
            // this share, not the line's place, so a window resized during
            // a sweep keeps the line inside the resized frame: from 1 to 201
            // units below its top, the 3-unit line ending 1 unit inside.
            property real travel
            y: Ui.w(1) + travel * Ui.w(200)

            // Down and up again, 4 seconds each way, until a result is taken.
            SequentialAnimation on travel {
                id: sweep
                running: !page.controller.resultTaken
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: 1; duration: 4000 }
                NumberAnimation { from: 1; to: 0; duration: 4000 }
            }
        }
    }

    TovText {
        objectName: "hint"
        anchors { top: frame.bottom; topMargin: Ui.h(25); horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Ui.w(20)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Tr.t("scan_qr_tips")
        size: 17
        color: TovColors.white
    }

    Row {
        anchors { top: frame.bottom; topMargin: Ui.h(25 + 24 + 115); horizontalCenter: parent.horizontalCenter }
        spacing: Ui.w(135) - Ui.w(60)

        ScanButton {
            objectName: "torchButton"
            asset: "images/scan_flash.svg"
            text: Tr.t("flash")
            enabled: page.controller.torchSupported
            opacity: enabled ? (page.controller.torchOn ? 1 : 0.85) : 0.4
            onTap: page.controller.toggleTorch()
        }
        ScanButton {
            objectName: "albumButton"
            asset: "images/scan_album.svg"
            text: Tr.t("photo_album")
            onTap: PermissionUtil.storage(() => picker.open())
        }
    }

    FileDialog {
        id: picker
        title: Tr.t("photo_album")
        nameFilters: ["Images (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"]
        onAccepted: page.controller.decodeFile(selectedFile)
    }

    component ScanButton: Tapped {
        id: button
        property string asset
        property string text
        width: Ui.w(60)
        height: column.height

        Column {
            id: column
            width: parent.width
            spacing: Ui.h(6)
            SvgImage { anchors.horizontalCenter: parent.horizontalCenter; width: Ui.w(28); height: Ui.w(28); asset: button.asset }
            TovText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: button.text
                size: 13
                color: TovColors.white
            }
        }
    }
}
