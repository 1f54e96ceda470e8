import QtQuick
import Corvid.Kit
import Corvid.Discover

// Step 5 of a full-node application: the activation.
FormScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property ApplyFullNodeFifthController controller

    title: Tr.t("apply_full_node")
    readerName: banner.pageName
    // Heard on arrival with the name, and again as it changes.
    outcome: stateLine.heard
    flickable.spacing: Ui.h(14)

    FullNodeBanner {
        id: banner
        width: parent.width
        step: 5
        stepName: Tr.t("activate_full_node_certificate")
        description: Tr.t("apply_full_node_step_five_desc")
    }
    FullNodeStatusLine {
        id: stateLine
        objectName: "stateRow"
        width: parent.width
        value: Tr.t(page.controller.stateKey, [page.controller.waitingWallet, page.controller.waitingWallet])
    }
    FullNodeStatusLine {
        objectName: "gasRow"
        width: parent.width
        label: "Gas\uFF1A"
        value: page.controller.gasLoaded ? page.controller.gasText : Tr.t("more_loading")
    }
    TovFlatButton {
        objectName: "activateButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Ui.w(200)
        height: Ui.h(48)
        text: Tr.t("confirm_activate")
        onTap: page.controller.nextAction()
    }
}
