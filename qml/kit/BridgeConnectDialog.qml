import QtQuick
import Corvid.Kit
import Corvid.Services

// A page asks to connect the current wallet: it names the page's origin,
// the site name the page gave (labelled as the page's own claim), and the
// wallet. OK closes with true; cancel,
// the close mark and Escape with false. Enter answers only from a button.
DialogFrame {
    id: dialog

    property string origin
    property string website
    property string walletName
    property string walletAddress

    Accessible.name: Tr.t("auth_connect")
    askedByPage: true
    escapeAction: () => dialog.close(false)

    DialogCard {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Ui.w(300)
        topPadding: Ui.h(16)
        bottomPadding: Ui.h(20)
        sidePadding: Ui.w(20)
        spacing: Ui.h(10)

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, Ui.h(24))

            TovText {
                id: title
                objectName: "title"
                anchors.centerIn: parent
                width: parent.width - Ui.w(56)
                horizontalAlignment: Text.AlignHCenter
                text: Tr.t("auth_connect")
                size: 17
                font.weight: Font.DemiBold
                color: TovColors.key("c_000000_FFFFFF")
            }

            PressArea {
                objectName: "closeButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Ui.w(24)
                height: Ui.w(24)
                name: Tr.t("close")
                onActivated: dialog.close(false)

                TovText {
                    anchors.centerIn: parent
                    text: "\u2715"
                    size: 16
                    color: TovColors.key("c_575C60_40FFFFFF")
                }
            }
        }

        Rectangle { width: parent.width; height: 1; color: TovColors.key("c_ECECEC_1F2839") }

        BridgeOriginLine { origin: dialog.origin }

        OverFlowText {
            objectName: "website"
            width: parent.width
            visible: dialog.website.length > 0
            text: Tr.t("bridge_page_calls_itself", [dialog.website])
            size: 14
            color: TovColors.key("c_575C60_40FFFFFF")
        }

        OverFlowText {
            objectName: "connectTo"
            width: parent.width
            text: Tr.t("connect_to", [dialog.walletName])
            size: 15
            color: TovColors.key("c_000000_FFFFFF")
        }

        OverFlowText {
            objectName: "address"
            width: parent.width
            text: "(" + dialog.walletAddress + ")"
            size: 13
            color: TovColors.key("c_575C60_40FFFFFF")
        }

        TovText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Tr.t("auth_web") + "\n" + Tr.t("view_account")
            size: 13
            color: TovColors.key("c_575C60_40FFFFFF")
        }

        BridgeDialogButtons {
            width: parent.width
            dialog: dialog
            cardColor: card.color
        }
    }
}
