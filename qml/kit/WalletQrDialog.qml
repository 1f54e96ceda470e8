pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// A QR code as large as the window allows, under an optional title and over
// an optional warning; the close mark, a tap beside it and Escape close it.
// The code is painted from the text, never loaded from a URL.
//   Dialogs.show("WalletQrDialog", {address: walletAddress})
//   Dialogs.show("WalletQrDialog", {address: words, title: Tr.t("mnemonicword"),
//                                   warning: Tr.t("backup_mnemonicword_tips2")})
DialogFrame {
    id: dialog

    property string address
    property string title
    property string warning

    barrierDismissible: true
    Accessible.name: dialog.title !== "" ? dialog.title : Tr.t("qr_code")

    DialogCard {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Math.max(Ui.w(80), parent.width - Ui.w(120))
        bottomPadding: dialog.warning.length > 0 ? Ui.h(14) : 0
        spacing: Ui.h(8)

        Item {
            width: parent.width
            height: Ui.h(40)

            TovText {
                objectName: "title"
                anchors { left: parent.left; right: close.left; leftMargin: Ui.w(14); verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                text: dialog.title
                size: 16
                font.weight: Font.DemiBold
                color: TovColors.key("c_000000_FFFFFF")
            }
            PressArea {
                id: close
                objectName: "closeMark"
                anchors { right: parent.right; rightMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
                width: Ui.w(28)
                height: Ui.w(28)
                name: Tr.t("close")
                onActivated: dialog.close(undefined)

                SvgImage {
                    anchors.centerIn: parent
                    width: Ui.w(15)
                    height: Ui.w(15)
                    asset: "images/common_dialog_close_white.svg"
                    color: TovColors.key("c_000000_FFFFFF")
                }
            }
        }

        Rectangle {
            width: parent.width
            height: width
            color: TovColors.white

            QrCodeView {
                objectName: "qr"
                anchors.fill: parent
                text: dialog.address
            }
        }

        TovText {
            objectName: "warning"
            visible: dialog.warning.length > 0
            x: Ui.w(14)
            width: parent.width - 2 * Ui.w(14)
            wrapMode: Text.Wrap
            text: dialog.warning
            size: 13
            color: TovColors.warning
        }
    }
}
