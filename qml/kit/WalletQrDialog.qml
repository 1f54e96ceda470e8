pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// The QR code of an address, as large as the window allows; a tap beside it
// closes it. The code is painted from the text, never loaded from a URL.
//   Dialogs.show("WalletQrDialog", {address: walletAddress})
DialogFrame {
    id: dialog

    property string address

    barrierDismissible: true

    Rectangle {
        objectName: "card"
        anchors.centerIn: parent
        width: Math.max(Ui.w(80), parent.width - Ui.w(120))
        height: width
        color: "#FFFFFF"

        MouseArea { anchors.fill: parent }

        QrCodeView {
            objectName: "qr"
            anchors.fill: parent
            text: dialog.address
        }
    }
}
