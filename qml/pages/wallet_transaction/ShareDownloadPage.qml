pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// "/shareDownload": invitation pictures in a looping carousel above a bar
// with the invitation link's QR code; the shown picture with the bar can be
// saved to the Desktop, and the web application's link copied.
TovScaffold {
    id: page

    property string routeName
    required property ShareDownloadController controller
    // 36 % of the screen's height from its top.
    readonly property real arrowY: Ui.h(812) * 0.36 - page.appBarHeight

    title: Tr.t("invite_friends")
    backgroundColor: TovColors.field
    onBack: Navigator.back()

    RepaintBoundary {
        objectName: "shareBoundary"
        anchors.fill: parent

        PathView {
            id: carousel
            objectName: "carouselBackground"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bottomBar.top }
            clip: true
            model: page.controller.imageList
            pathItemCount: 3
            preferredHighlightBegin: 0.5
            preferredHighlightEnd: 0.5
            highlightRangeMode: PathView.StrictlyEnforceRange
            highlightMoveDuration: 300
            snapMode: PathView.SnapOneItem
            currentIndex: page.controller.current
            onCurrentIndexChanged: page.controller.current = currentIndex
            path: Path {
                startX: -carousel.width
                startY: carousel.height / 2
                PathLine { x: 2 * carousel.width; y: carousel.height / 2 }
            }

            delegate: AssetImage {
                id: slide
                required property string modelData
                required property int index
                objectName: "slide" + index
                width: carousel.width
                height: carousel.height
                fillMode: Image.PreserveAspectCrop
                smooth: true
                asset: modelData

                // What the picture stands for, in the language in effect.
                Column {
                    anchors { left: parent.left; right: parent.right; top: parent.top
                              leftMargin: Ui.w(40); rightMargin: Ui.w(40); topMargin: parent.height * 0.1 }
                    spacing: Ui.h(10)
                    TovText {
                        objectName: "slideTitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Tr.t(page.controller.titleKeys[slide.index % page.controller.titleKeys.length])
                        size: 26
                        font.weight: Font.Bold
                        color: TovColors.white
                    }
                    TovText {
                        objectName: "slideSubtitle"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Tr.t(page.controller.subtitleKeys[slide.index % page.controller.subtitleKeys.length])
                        size: 15
                        color: TovColors.white
                    }
                }
            }
        }

        Rectangle {
            id: bottomBar
            objectName: "bottomBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Ui.h(87)
            color: TovColors.key("c_FFFFFF_151A26")

            AssetImage {
                id: logo
                anchors { left: parent.left; leftMargin: Ui.w(20); verticalCenter: parent.verticalCenter }
                width: Ui.w(40)
                height: Ui.w(40)
                smooth: true
                asset: "images/tovc_logo.png"
            }
            Column {
                anchors { left: logo.right; leftMargin: Ui.w(10); right: qrBox.left; rightMargin: Ui.w(10)
                          verticalCenter: parent.verticalCenter }
                spacing: Ui.h(2)
                TovText { text: "Corvid"; size: 17; font.weight: Font.Bold }
                TovText {
                    width: parent.width
                    elide: Text.ElideRight
                    text: Tr.t("chain_official_wallet")
                    size: 12
                    color: TovColors.secondaryText
                }
            }
            Rectangle {
                id: qrBox
                anchors { right: parent.right; rightMargin: Ui.w(20); verticalCenter: parent.verticalCenter }
                width: Ui.w(64)
                height: Ui.w(64)
                color: TovColors.white
                QrCodeView {
                    objectName: "inviteQr"
                    anchors { fill: parent; margins: Ui.w(2) }
                    text: page.controller.inviteLink
                }
                AssetImage {
                    anchors.centerIn: parent
                    width: Ui.w(12)
                    height: Ui.w(12)
                    smooth: true
                    asset: "images/qrcode_logo_white.jpg"
                }
            }
        }
    }

    Arrow {
        objectName: "leftArrow"
        Accessible.name: Tr.t("previous_page")
        anchors.left: parent.left
        y: page.arrowY
        asset: "images/share_download_left.png"
        onTap: page.controller.leftAction()
    }
    Arrow {
        objectName: "rightArrow"
        Accessible.name: Tr.t("next_page")
        anchors.right: parent.right
        y: page.arrowY
        asset: "images/share_download_right.png"
        onTap: page.controller.rightAction()
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Ui.h(116) }
        spacing: Ui.w(20)

        WhiteButton {
            objectName: "saveButton"
            text: Tr.t("save_picture")
            onTap: PermissionUtil.storage(() => RepaintBoundaryUtil.captureImage())
        }
        WhiteButton {
            objectName: "copyLinkButton"
            text: Tr.t("copy_link")
            onTap: page.controller.copyLink()
        }
    }

    component Arrow: Tapped {
        id: arrow
        property string asset
        width: Ui.w(40)
        height: Ui.w(40)
        AssetImage { anchors.fill: parent; smooth: true; asset: arrow.asset }
    }

    component WhiteButton: TovFlatButton {
        width: Ui.w(140)
        height: Ui.h(40)
        color: TovColors.white
        textColor: TovColors.mainBlue
        fontSize: 15
    }
}
