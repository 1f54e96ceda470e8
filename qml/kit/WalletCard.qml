// Its components are made in other contexts (the overlay layer, loaders
// elsewhere), so they stay unbound and reach this file's ids unqualified.
// qmllint disable unqualified
import QtQuick
import Corvid.Kit
import Corvid.Services

// The card of one wallet: title and balance on top, the fiat value under
// them, the shortened address and a QR button at the bottom. Tapping the
// title copies it as shown; tapping the address copies the full address;
// the QR button shows the address as a QR code. An empty address (an
// imported wallet's, until its unlock proves it) is neither shown nor
// offered. In the wallet switcher (isFromMine false) the current wallet's
// card glows once.
//   WalletCard { width: parent.width; isFromMine: false; currentWalletId: controller.currentWalletId
//                walletName: ...; walletId: ...; amount: ...; price: ...; walletAddress: ... }
Item {
    id: card

    // Absent (undefined) on the management page; the wallet list passes
    // false as the switcher sheet and true as the list page.
    property var isFromMine: undefined
    property string walletName
    property int walletType: 1
    property var walletId: undefined
    property var currentWalletId: undefined
    property string amount
    property string price
    property string walletAddress
    property string prefix
    readonly property bool addressShown: walletAddress.length > 0

    readonly property bool modeGiven: isFromMine === true || isFromMine === false
    readonly property bool glowing: isFromMine === false && walletId !== undefined
                                    && currentWalletId !== undefined && String(walletId) === String(currentWalletId)
    readonly property real sidePadding: modeGiven ? Ui.w(15) : Ui.w(4)
    readonly property real topMargin: glowing ? Ui.h(6) : 0
    readonly property real bottomMargin: glowing ? Ui.h(14) : Ui.h(8)

    implicitWidth: Ui.w(375)
    implicitHeight: topMargin + Ui.h(116) + bottomMargin

    Loader {
        id: frame
        x: card.sidePadding
        y: card.topMargin
        width: card.width - 2 * card.sidePadding
        height: Ui.h(116)
        sourceComponent: card.glowing ? glowFrame : plainFrame
    }

    Component {
        id: plainFrame
        Item { Loader { anchors.fill: parent; sourceComponent: face } }
    }

    Component {
        id: glowFrame
        BreathingGlowingButton {
            objectName: "glowFrame"
            color: "#FFFF00"
            Loader { anchors.fill: parent; sourceComponent: face }
        }
    }

    Component {
        id: face

        Item {
            SvgImage {
                objectName: "cardBackground"
                anchors.fill: parent
                asset: "images/wallet_card_bg_no_edge.svg"
            }

            Item {
                anchors { fill: parent; margins: Ui.w(16) }

                Tapped {
                    objectName: "nameTap"
                    anchors { left: parent.left; top: parent.top }
                    width: Math.min(parent.width / 2, nameText.implicitWidth)
                    height: nameText.implicitHeight
                    onTap: CommonUtils.copy(card.walletName, Tr.t("copy_to_clipboard"))

                    WalletTitle {
                        id: nameText
                        objectName: "walletName"
                        width: parent.width
                        text: card.walletName
                        watchOnly: card.walletType === 0
                        textStyle: TovTextStyle.t1
                        size: 18
                        color: "#FFFFFF"
                    }
                }

                TovText {
                    objectName: "amount"
                    anchors { right: parent.right; top: parent.top }
                    width: parent.width / 2
                    horizontalAlignment: Text.AlignRight
                    text: card.amount
                    textStyle: TovTextStyle.t1
                    size: 18
                    color: "#FFFFFF"
                    elide: Text.ElideLeft
                    maximumLineCount: 1
                }

                TovText {
                    objectName: "fiat"
                    anchors { right: parent.right; top: parent.top; topMargin: nameText.implicitHeight + Ui.h(3) }
                    width: parent.width
                    horizontalAlignment: Text.AlignRight
                    text: card.prefix + GlobalDataSp.currencySymbol() + card.price
                    size: 15
                    color: Qt.rgba(1, 1, 1, 0.8)
                    elide: Text.ElideLeft
                    maximumLineCount: 1
                }

                Row {
                    anchors { left: parent.left; bottom: parent.bottom }
                    spacing: Ui.w(6)

                    Tapped {
                        objectName: "addressTap"
                        width: addressText.implicitWidth
                        height: addressText.implicitHeight
                        enabled: card.addressShown
                        onTap: CommonUtils.copy(card.walletAddress, Tr.t("copy_to_clipboard"))
                        // Every card has one: readers hear whose it is.
                        Accessible.name: card.addressShown ? Tr.t("copy_address") + ", " + card.walletName
                                                           : Tr.t("unlock_to_show_address")
                        Accessible.description: card.walletAddress

                        TovText {
                            id: addressText
                            objectName: "address"
                            text: card.addressShown ? TextTools.trimFromMiddle(card.walletAddress)
                                                    : Tr.t("unlock_to_show_address")
                            size: 15
                            color: Qt.rgba(1, 1, 1, 0.8)
                        }
                    }

                    Tapped {
                        objectName: "qrTap"
                        visible: card.addressShown
                        anchors.verticalCenter: parent.verticalCenter
                        width: Ui.w(16)
                        height: Ui.w(16)
                        onTap: Dialogs.show("WalletQrDialog", {address: card.walletAddress})
                        Accessible.name: Tr.t("qr_code") + ", " + card.walletName

                        SvgImage {
                            anchors.fill: parent
                            asset: "images/qr_code.svg"
                        }
                    }
                }
            }
        }
    }
}
