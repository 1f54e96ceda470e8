import QtQuick
import Corvid.Kit

// The receive poster (QR codes of the bare address) over two round buttons:
// close, and save, which writes the poster alone as a PNG to the Desktop.
DialogFrame {
    id: dialog

    property string symbol
    property string address

    barrierDismissible: true

    Column {
        anchors.centerIn: parent
        spacing: Ui.h(20)

        RepaintBoundary {
            objectName: "posterBoundary"
            width: Ui.w(300)
            height: poster.height

            Rectangle {
                id: poster
                objectName: "poster"
                width: parent.width
                height: posterColumn.height
                radius: Ui.r(8)
                color: TovColors.white
                clip: true

                MouseArea { anchors.fill: parent }

                Column {
                    id: posterColumn
                    width: parent.width

                    Rectangle {
                        width: parent.width
                        height: headerColumn.height + 2 * Ui.h(14)
                        color: TovColors.mainBlue

                        Column {
                            id: headerColumn
                            x: Ui.w(15)
                            y: Ui.h(14)
                            width: parent.width - 2 * Ui.w(15)
                            spacing: Ui.h(4)
                            TovText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: dialog.symbol + " " + Tr.t("receive")
                                size: 18
                                font.weight: Font.Medium
                                color: TovColors.white
                            }
                            TovText {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: Tr.t("scan_qr_transfer", [dialog.symbol])
                                size: 13
                                color: TovColors.white
                            }
                        }
                    }

                    Item { width: 1; height: Ui.h(16) }

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Ui.w(210)
                        height: Ui.w(210)
                        SvgImage { objectName: "qrFrameBackground"; anchors.fill: parent; asset: "images/qr_shape.svg" }
                        QrCodeView {
                            objectName: "posterQr"
                            anchors.centerIn: parent
                            width: Ui.w(200)
                            height: Ui.w(200)
                            text: dialog.address
                        }
                    }

                    Item { width: 1; height: Ui.h(10) }

                    TovText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Tr.t("wallet_address")
                        size: 12
                        color: TovColors.hint
                    }
                    TovText {
                        x: Ui.w(15)
                        width: parent.width - 2 * Ui.w(15)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WrapAnywhere
                        text: dialog.address
                        size: 13
                    }

                    Item { width: 1; height: Ui.h(14) }

                    Rectangle {
                        width: parent.width
                        height: Ui.h(68)
                        color: TovColors.field

                        AssetImage {
                            id: logo
                            anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                            width: Ui.w(36)
                            height: Ui.w(36)
                            smooth: true
                            asset: "images/tovc_logo.png"
                        }
                        Column {
                            anchors { left: logo.right; leftMargin: Ui.w(10); right: smallQr.left; rightMargin: Ui.w(10)
                                      verticalCenter: parent.verticalCenter }
                            TovText { text: "Corvid"; size: 15; font.weight: Font.Bold }
                            TovText {
                                width: parent.width
                                elide: Text.ElideRight
                                text: Tr.t("chain_official_wallet")
                                size: 11
                                color: TovColors.secondaryText
                            }
                        }
                        QrCodeView {
                            id: smallQr
                            objectName: "footerQr"
                            anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                            width: Ui.w(48)
                            height: Ui.w(48)
                            text: dialog.address
                        }
                    }
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Ui.w(60)

            RoundButton {
                objectName: "closeButton"
                asset: "images/navi_close.svg"
                onTap: dialog.close(undefined)
            }
            RoundButton {
                objectName: "saveButton"
                asset: "images/share_black.svg"
                onTap: PermissionUtil.storage(() => RepaintBoundaryUtil.captureImage())
            }
        }
    }

    component RoundButton: Tapped {
        id: round
        property string asset
        width: Ui.w(44)
        height: Ui.w(44)
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: TovColors.white
        }
        SvgImage { anchors.centerIn: parent; width: Ui.w(20); height: Ui.w(20); asset: round.asset }
    }
}
