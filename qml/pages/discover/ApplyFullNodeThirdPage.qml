import QtQuick
import Corvid.Kit
import Corvid.Discover

// Step 3 of a full-node application: waiting until the service shows the
// first payment.
FormScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property ApplyFullNodeThirdController controller

    title: Tr.t("apply_full_node")
    readerName: banner.pageName
    // Heard on arrival with the name, and again as it changes.
    outcome: stateLine.heard
    flickable.spacing: Ui.h(14)

    FullNodeBanner {
        id: banner
        width: parent.width
        step: 3
        stepName: Tr.t("confirm_full_node")
        description: Tr.t("apply_full_node_step_three_desc")
    }
    FullNodeStatusLine {
        id: stateLine
        objectName: "statusRow"
        width: parent.width
        value: Tr.t(page.controller.statusKey)
    }
    TovFlatButton {
        objectName: "nextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Ui.w(200)
        height: Ui.h(48)
        text: Tr.t("next_step")
        enabled: page.controller.checkStatus === 1
        onTap: page.controller.nextAction()
    }
}
