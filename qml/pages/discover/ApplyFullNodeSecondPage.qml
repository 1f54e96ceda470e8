import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Discover

// Step 2 of a full-node application: the first payment.
FormScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property ApplyFullNodeSecondController controller

    title: Tr.t("apply_full_node")
    readerName: banner.pageName
    // Heard on arrival with the name, and again as it changes.
    outcome: paymentState.heard
    flickable.spacing: Ui.h(14)

    FullNodeBanner {
        id: banner
        width: parent.width
        step: 2
        stepName: Tr.t("pay_muvo", [page.controller.requiredSymbolOne])
        description: Tr.t("apply_full_node_step_two_desc", [page.controller.instanceSymbol,
                                                            page.controller.requiredSymbolOne])
    }
    Column {
        width: parent.width

        FullNodeValueRow {
            width: parent.width
            label: Tr.t("current_muvo_balance", [page.controller.requiredSymbolOne])
            value: page.controller.balanceText
        }
        FullNodeValueRow {
            width: parent.width
            label: Tr.t("required_pay_muvo", [page.controller.requiredSymbolOne])
            value: page.controller.requiredText
        }
        FullNodeValueRow {
            width: parent.width
            label: "Gas:"
            value: page.controller.gasText
            showLine: false
        }
    }
    FullNodePaymentState {
        id: paymentState
        objectName: "stateRow"
        width: parent.width
        paid: page.controller.isPaid
        checking: page.controller.checking
        pending: page.controller.onItsWay
        waitsToBeSent: page.controller.waitsToBeSent
        waitingWallet: page.controller.waitingWallet
    }
    TovFlatButton {
        objectName: "nextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Ui.w(200)
        height: Ui.h(48)
        text: Tr.t("next_step")
        enabled: page.controller.canGoNext
        onTap: page.controller.nextAction()
    }
}
