pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletTransaction

// "/walletReceive": the QR code of the receive link (the current wallet
// and instance), the address to copy, an amount to note and the poster
// that can be saved as a picture on the Desktop. An imported wallet's
// address shows once its unlock has proven it.
TovScaffold {
    id: page

    property string routeName
    required property ReceiveController controller

    showAppBar: false
    backgroundColor: TovColors.field

    AssetImage {
        id: header
        objectName: "headerBackground"
        width: parent.width
        height: Ui.h(190)
        fillMode: Image.PreserveAspectCrop
        smooth: true
        asset: "images/settings_background.png"
    }

    Item {
        id: bar
        width: parent.width
        height: Ui.h(56)

        Tapped {
            objectName: "backButton"
            Accessible.name: Tr.t("back")
            anchors { left: parent.left; leftMargin: Ui.w(10); verticalCenter: parent.verticalCenter }
            width: Ui.w(30)
            height: Ui.w(30)
            onTap: Navigator.back()
            AssetImage { anchors.centerIn: parent; width: Ui.w(9); height: Ui.w(17); smooth: true; asset: "images/navi_back_white.png" }
        }
        TovText {
            objectName: "title"
            anchors.centerIn: parent
            text: Tr.t("receive")
            textStyle: TovTextStyle.n1
            color: TovColors.white
        }
        AssetImage {
            objectName: "helpIcon"
            anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
            width: Ui.w(20)
            height: Ui.w(20)
            smooth: true
            asset: "images/help_white.png"
        }
    }

    Row {
        id: notice
        anchors { top: bar.bottom; topMargin: Ui.h(4); horizontalCenter: parent.horizontalCenter }
        width: parent.width - 2 * Ui.w(20)
        spacing: Ui.w(6)

        SvgImage { id: warnIcon; width: Ui.w(16); height: Ui.w(16); asset: "images/settings_warning.svg" }
        TovText {
            objectName: "notice"
            width: notice.width - warnIcon.width - notice.spacing
            height: warnIcon.height
            verticalAlignment: Text.AlignVCenter
            text: Tr.t("scan_qr_transfer_tips", [page.controller.symbol])
            color: TovColors.white
            size: 13
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Ui.sp(10)
        }
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: notice.bottom; bottom: parent.bottom; topMargin: Ui.h(18) }
        contentHeight: card.height + Ui.h(30)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        TovShadowContainer {
            id: card
            objectName: "card"
            x: Ui.w(15)
            width: parent.width - 2 * Ui.w(15)
            height: content.height + 2 * Ui.h(20)

            Column {
                id: content
                x: Ui.w(15)
                y: Ui.h(20)
                width: parent.width - 2 * Ui.w(15)
                spacing: Ui.h(14)

                TovText {
                    objectName: "scanTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Tr.t("scan_qr_transfer", [page.controller.symbol])
                    size: 15
                    color: TovColors.secondaryText
                }

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Ui.w(210)
                    height: Ui.w(210)

                    SvgImage { objectName: "qrFrameBackground"; anchors.fill: parent; asset: "images/qr_shape.svg" }
                    Rectangle {
                        anchors.centerIn: parent
                        width: Ui.w(200)
                        height: Ui.w(200)
                        color: TovColors.white
                        QrCodeView {
                            objectName: "receiveQr"
                            anchors.fill: parent
                            visible: page.controller.addressShown
                            text: page.controller.receiveLink
                        }
                        TovText {
                            objectName: "addressUnproven"
                            anchors.centerIn: parent
                            width: parent.width - 2 * Ui.w(16)
                            visible: !page.controller.addressShown
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: Tr.t("address_unproven")
                            size: 14
                            color: TovColors.secondaryText
                        }
                    }
                }

                Column {
                    width: parent.width
                    spacing: Ui.h(6)
                    visible: page.controller.addressShown
                    TovText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Tr.t("wallet_address")
                        size: 13
                        color: TovColors.hint
                    }
                    TovText {
                        objectName: "address"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAnywhere
                        text: page.controller.walletAddress
                        size: 15
                    }
                }

                TovFlatButton {
                    objectName: "copyButton"
                    width: parent.width
                    height: Ui.h(44)
                    visible: page.controller.addressShown
                    text: Tr.t("copy")
                    onTap: page.controller.copyAddress()
                }
                TovFlatButton {
                    objectName: "unlockButton"
                    width: parent.width
                    height: Ui.h(44)
                    visible: !page.controller.addressShown
                    text: Tr.t("unlock_to_show_address")
                    onTap: page.controller.unlockAddress()
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Ui.w(40)
                    visible: page.controller.addressShown

                    IconTextButton {
                        objectName: "shareButton"
                        icon: "images/settings_share.png"
                        text: Tr.t("share")
                        onTap: Dialogs.open(posterComponent)
                    }
                    IconTextButton {
                        objectName: "amountButton"
                        icon: "images/settings_set.svg"
                        text: Tr.t("set_receivables_amount")
                        onTap: TovDialogs.showTovInputDialog(Tr.t("cancel"), Tr.t("backuped"), "",
                                                             Tr.t("please_intput_payment_amount"),
                                                             text => page.controller.changeNum(text),
                                                             Tr.t("set_receivables_amount"))
                    }
                }
            }
        }
    }

    Component {
        id: posterComponent
        ReceivePoster {
            symbol: page.controller.symbol
            address: page.controller.walletAddress
        }
    }
}
