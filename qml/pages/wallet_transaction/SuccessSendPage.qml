import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// "/successSend": the broadcast went out (or, when its answer was lost, what
// the chain knows of it); on to the list, back to send, or copy the hash.
TovScaffold {
    id: page

    property string routeName
    required property SuccessSendController controller

    readonly property bool sent: controller.status === SuccessSendController.Sent

    title: Tr.t("status_info")
    // How it ended, heard as the page comes and as the look-up decides.
    outcome: statusText.text
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()
    // Only the title bar's back button leaves this page; Escape does what it does.
    willPop: () => false
    escapeAction: () => Navigator.back()
    // The keyboard starts on what the user will press next, and goes there
    // when the look-up offers it ("Operate again" after a lost send).
    entryControl: mainButton.visible ? mainButton : lookUpButton.visible ? lookUpButton
                : resendButton.visible ? resendButton : null

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(20); topMargin: Ui.h(50) }
        spacing: Ui.h(20)

        SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(110)
            height: Ui.w(110)
            asset: page.sent ? "images/success.svg" : "images/wallet_ic_common_warn.svg"
        }
        TovText {
            id: statusText
            objectName: "statusText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            size: 16
            text: page.controller.status === SuccessSendController.Checking
                  ? Tr.t("status_unknown") + "\n" + Tr.t("status_unknown_checking")
                  : Tr.t(page.controller.statusKey || "broadcast_success_tips")
        }
        Item { width: 1; height: Ui.h(10) }
        TovFlatButton {
            id: mainButton
            objectName: "mainButton"
            visible: page.sent
            width: parent.width
            height: Ui.h(45)
            text: Tr.t(page.controller.mainLabelKey)
            onTap: page.controller.mainAction()
        }
        TovFlatButton {
            id: lookUpButton
            objectName: "lookUpButton"
            visible: page.controller.status === SuccessSendController.Unknown
                     || page.controller.status === SuccessSendController.Counted
            width: parent.width
            height: Ui.h(45)
            text: Tr.t("status_unknown_check_again")
            onTap: page.controller.lookUp()
        }
        TovFlatButton {
            id: resendButton
            objectName: "resendButton"
            visible: page.controller.status === SuccessSendController.NotFound
                     || page.controller.status === SuccessSendController.NotTaken
            width: parent.width
            height: Ui.h(45)
            text: Tr.t(page.controller.status === SuccessSendController.NotTaken ? "status_send_same_again" : "operate_again")
            onTap: page.controller.resendAction()
        }
        TovFlatButton {
            objectName: "continueButton"
            visible: page.sent
            width: parent.width
            height: Ui.h(45)
            type: TovFlatButton.Border
            text: Tr.t(page.controller.continueLabelKey)
            onTap: page.controller.continueAction()
        }
        TovFlatButton {
            objectName: "copyHashButton"
            width: parent.width
            height: Ui.h(45)
            type: TovFlatButton.Border
            text: Tr.t("copy_hash")
            onTap: page.controller.copyHash()
        }
    }
}
