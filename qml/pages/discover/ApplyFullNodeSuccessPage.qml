import QtQuick
import Corvid.Kit
import Corvid.Discover

// The end of a full-node application; only "ok" leaves it.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property ApplyFullNodeSuccessController controller

    navigationButtonType: TovScaffold.None
    willPop: () => false
    backgroundColor: TovColors.key("c_FFFFFF_151A26")

    Column {
        x: Ui.w(23)
        y: Ui.h(62)
        width: parent.width - 2 * Ui.w(23)

        SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(46)
            height: width
            asset: "images/success.svg"
        }
        Item { width: 1; height: Ui.h(20) }
        TovText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t("activate_full_node_success")
            textStyle: TovTextStyle.medium
            size: 16
            color: TovColors.text
        }
        Item { width: 1; height: Ui.h(50) }
        TovFlatButton {
            objectName: "okButton"
            width: parent.width
            height: Ui.h(45)
            text: Tr.t("ok")
            onTap: page.controller.okAction()
        }
    }
}
