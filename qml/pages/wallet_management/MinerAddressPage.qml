import QtQuick
import Corvid.Kit
import Corvid.WalletManagement

// "/minerAddress": the selected wallet's miner address as a QR code and text
// (an imported wallet's once its unlock proved its addresses).
TovScaffold {
    id: page

    property string routeName
    readonly property MinerAddressController controller:
        Controllers.find("MinerAddressController") as MinerAddressController

    title: Tr.t("miner_address")
    backgroundColor: TovColors.field
    onBack: Navigator.back()

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(40) }
        spacing: Ui.h(24)

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(215)
            height: Ui.w(215)
            SvgImage { anchors.fill: parent; asset: "images/qr_shape.svg" }
            Rectangle {
                anchors.centerIn: parent
                width: Ui.w(200)
                height: Ui.w(200)
                color: TovColors.white
                QrCodeView {
                    objectName: "minerQr"
                    anchors { fill: parent; margins: Ui.w(8) }
                    text: page.controller ? page.controller.minerAddress : ""
                }
            }
        }
        TovText {
            objectName: "minerAddressText"
            x: Ui.w(40)
            width: parent.width - 2 * Ui.w(40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: page.controller && !page.controller.addressShown ? Text.Wrap : Text.WrapAnywhere
            maximumLineCount: 2
            elide: Text.ElideRight
            size: 15
            text: !page.controller ? "" : page.controller.addressShown ? page.controller.minerAddress
                                                                        : Tr.t("address_unproven")
        }
        TovFlatButton {
            objectName: "copyButton"
            visible: page.controller ? page.controller.addressShown : false
            x: Ui.w(30)
            width: parent.width - 2 * Ui.w(30)
            height: Ui.h(45)
            text: Tr.t("copy_address")
            onTap: page.controller.copyAction()
        }
    }
}
