import QtQuick
import Corvid.Kit
import Corvid.Services

// The result dialog: a picture for success, failure or warning, a title, a
// message and one or two buttons, with a close mark. Without actions the
// left button closes it with false, the right one with true and the close
// mark with no result. A given action replaces the default and is called
// with the dialog. Enter presses the right button (the only one, when
// single; the left one, Cancel, when leftIsDefault: a question whose safe
// answer is no). Escape closes it with no result.
//   Dialogs.show("WalletCommonDialog", {type: WalletCommonDialog.Fail,
//                title: Tr.t("password_verification_failed"), ...}, result => ...)
DialogFrame {
    id: dialog

    enum Type { Success, Fail, Warning }

    property string title
    property int type: WalletCommonDialog.Success
    property string message
    property string rightText: Tr.t("to_view")
    property string leftText: Tr.t("close")
    property bool singleButton: false
    property bool leftIsDefault: false
    property var leftAction: null
    property var rightAction: null
    property var closeAction: null

    readonly property string picture: type === WalletCommonDialog.Fail ? "images/wallet_ic_common_fail.svg"
                                    : type === WalletCommonDialog.Warning ? "images/wallet_ic_common_warn.svg"
                                    : "images/wallet_ic_common_success.svg"

    Accessible.name: title
    Accessible.description: TextTools.heard(message)
    enterAction: () => singleButton || leftIsDefault ? run(leftAction, false) : run(rightAction, true)
    // The keyboard starts on the button Enter presses.
    entryControl: singleButton || leftIsDefault ? leftButton : rightButton

    function run(action, fallback) {
        if (typeof action === "function")
            action(dialog)
        else
            dialog.close(fallback)
    }

    DialogCard {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Ui.w(300)
        sidePadding: 0
        bottomPadding: Ui.h(20)
        spacing: Ui.h(10)

        Item {
            width: parent.width
            height: Ui.h(29)

            PressArea {
                objectName: "closeMark"
                anchors { right: parent.right; rightMargin: Ui.w(14); top: parent.top; topMargin: Ui.h(14) }
                width: Ui.w(24)
                height: Ui.h(24)
                name: Tr.t("close")
                onActivated: dialog.run(dialog.closeAction, undefined)

                SvgImage {
                    anchors { right: parent.right; top: parent.top }
                    width: Ui.w(15)
                    height: Ui.w(15)
                    asset: "images/common_dialog_close_white.svg"
                    color: TovColors.key("c_000000_FFFFFF")
                }
            }
        }

        SvgImage {
            objectName: "picture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(98)
            height: Ui.w(62)
            asset: dialog.picture
        }

        TovText {
            objectName: "title"
            x: Ui.w(20)
            width: parent.width - Ui.w(40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.title
            size: 18
            font.weight: Font.DemiBold
            color: TovColors.key("c_000000_FFFFFF")
        }

        TovText {
            objectName: "message"
            visible: dialog.message.length > 0
            x: Ui.w(20)
            width: parent.width - Ui.w(40)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.message
            size: 13
            font.weight: Font.Medium
            color: TovColors.key("c_575C60_70FFFFFF")
        }

        Item {
            x: Ui.w(20)
            width: parent.width - Ui.w(40)
            height: Ui.h(38)

            Button {
                id: leftButton
                objectName: "leftButton"
                anchors.left: dialog.singleButton ? undefined : parent.left
                anchors.horizontalCenter: dialog.singleButton ? parent.horizontalCenter : undefined
                width: dialog.singleButton ? Math.min(parent.width, Ui.contentWidth * 0.3)
                                           : (parent.width - Ui.w(12)) / 2
                height: parent.height
                radius: Ui.r(5)
                text: dialog.leftText
                color: card.color
                borderColor: TovColors.key("c_0C71F8_40FFFFFF")
                textColor: TovColors.key("c_0C71F8_40FFFFFF")
                onTap: dialog.run(dialog.leftAction, false)
            }

            Button {
                id: rightButton
                objectName: "rightButton"
                visible: !dialog.singleButton
                anchors.right: parent.right
                width: (parent.width - Ui.w(12)) / 2
                height: parent.height
                radius: Ui.r(5)
                text: dialog.rightText
                color: TovColors.key("primary")
                textColor: TovColors.key("c_FFFFFF_000000")
                onTap: dialog.run(dialog.rightAction, true)
            }
        }
    }
}
