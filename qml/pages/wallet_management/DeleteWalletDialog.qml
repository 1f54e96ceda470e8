import QtQuick
import Corvid.Kit

// The delete confirmation: closes with true on "delete_confirm"; the close
// mark and a tap beside the card close it without a result. A watch-only
// wallet has nothing to back up, so its card says it can be watched again.
DialogFrame {
    id: dialog

    property bool watchOnly: false

    barrierDismissible: true

    Item {
        anchors.centerIn: parent
        width: card.width
        height: card.height

        DialogCard {
            id: card
            objectName: "deleteCard"
            width: Ui.w(315)
            topPadding: Ui.h(24)
            bottomPadding: Ui.h(24)
            sidePadding: Ui.w(20)
            spacing: Ui.h(14)

            AssetImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Ui.w(64)
                height: Ui.w(64)
                asset: "images/delete_wallet_icon.png"
            }
            TovText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                size: 18
                textStyle: TovTextStyle.medium
                text: Tr.t("delete_wallet")
            }
            TovText {
                objectName: "deleteMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                size: 14
                color: TovColors.secondaryText
                text: Tr.t(dialog.watchOnly ? "delete_watch_wallet_tips" : "delete_wallet_tips")
            }
            TovFlatButton {
                objectName: "deleteConfirmButton"
                width: parent.width
                height: Ui.h(42)
                color: TovColors.warning
                text: Tr.t("delete_confirm")
                onTap: dialog.close(true)
            }
        }

        Tapped {
            objectName: "closeMark"
            anchors { top: card.top; right: card.right; margins: Ui.w(8) }
            width: Ui.w(28)
            height: Ui.w(28)
            onTap: dialog.close(undefined)
            SvgImage { anchors.centerIn: parent; width: Ui.w(16); height: Ui.w(16); asset: "images/navi_close.svg" }
        }
    }
}
