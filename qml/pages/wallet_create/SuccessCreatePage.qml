import QtQuick
import Corvid.Kit
import Corvid.WalletCreate

// "/successCreatePage" and "/createSuccess": the wallet is made or
// restored; the only way on is "enter_wallet".
TovScaffold {
    id: page

    property string routeName
    required property SuccessCreateController controller

    title: Tr.t("add_wallet")
    outcome: successText.text
    navigationButtonType: TovScaffold.None
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    willPop: () => false

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(20); topMargin: Ui.h(60) }
        spacing: Ui.h(24)

        SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(120)
            height: Ui.w(120)
            asset: "images/success.svg"
        }
        TovText {
            id: successText
            objectName: "successText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            size: 18
            textStyle: TovTextStyle.medium
            text: Tr.t(page.controller.isFromRestore ? "import_success" : "create_wallet_success")
        }
        Item { width: 1; height: Ui.h(20) }
        TovFlatButton {
            objectName: "enterButton"
            width: parent.width
            height: Ui.h(45)
            text: Tr.t("enter_wallet")
            onTap: page.controller.nextAction()
        }
    }
}
