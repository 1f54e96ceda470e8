import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Discover

// Step 4 of a full-node application: the second payment, optionally naming
// a referrer.
FormScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property ApplyFullNodeFourthController controller

    title: Tr.t("apply_full_node")
    readerName: banner.pageName
    // Heard on arrival with the name, and again as it changes.
    outcome: paymentState.heard
    flickable.spacing: Ui.h(14)

    Connections {
        target: page.controller
        function onReferrerQuestion() {
            Dialogs.show("WalletCommonDialog", {
                "title": Tr.t("reminder_title"),
                "message": Tr.t("if_fill_recommender"),
                "type": WalletCommonDialog.Warning,
                "rightText": Tr.t("fill_in"),
                "leftText": Tr.t("not_fill_in")
            }, result => {
                if (result === false)
                    page.controller.skipReferrer()
            })
        }
    }

    FullNodeBanner {
        id: banner
        width: parent.width
        step: 4
        stepName: Tr.t("pay_tovc", [page.controller.requiredSymbolTwo])
        description: Tr.t("apply_full_node_step_four_desc", ["FNC", page.controller.requiredSymbolTwo])
    }
    Column {
        width: parent.width

        FullNodeValueRow {
            width: parent.width
            label: Tr.t("current_tovc_balance", [page.controller.requiredSymbolTwo])
            value: page.controller.balanceText
        }
        FullNodeValueRow {
            width: parent.width
            label: Tr.t("pay_tovc_amount", [page.controller.requiredSymbolTwo])
            value: page.controller.requiredText
        }
        FullNodeValueRow {
            width: parent.width
            label: "Gas:"
            value: page.controller.gasText
            showLine: false
        }
    }
    CheckRow {
        objectName: "referrerBox"
        toggleName: "checkToggle"
        implicitHeight: Ui.h(40)
        width: parent.width
        visible: !page.controller.isPaid
        label: Tr.t("recommend_address")
        checked: page.controller.isSaltBoxSelected
        onToggled: page.controller.changeSaltBoxSelected()
    }
    TovTextField {
        objectName: "referrerField"
        width: parent.width
        // Paid: the referrer went with the payment, nothing is left to type.
        visible: page.controller.isSaltBoxSelected && !page.controller.isPaid
        hintText: Tr.t("recommend_address")
        text: page.controller.saltText
        inputFilter: InputFilter { allowed: "[a-zA-Z0-9]" }
        onChanged: text => page.controller.saltText = text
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
        onTap: page.controller.nextAction()
    }
}
