import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Token

// "/tokenDeploy": a fixed-supply token on the application chain: owner,
// name, symbol, info and total supply, with the price, the fee and their
// total; Submit checks the form and asks for the password.
FormScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property TokenDeployController controller

    title: Tr.t("deploy_token")
    // The spacers below set every gap, so the whole form and its Submit
    // fit the window as it opens.
    flickable.spacing: 0

    Item { width: 1; height: Ui.h(16) }

    Row {
        objectName: "balanceRow"
        width: parent.width
        spacing: 0
        TovText {
            id: balanceLabel
            text: Tr.t("tovc_balance") + "(AppChain): "
            size: 14
            color: TovColors.secondaryText
        }
        TovText {
            objectName: "balanceText"
            visible: page.controller.isBalanceLoaded
            width: parent.width - balanceLabel.width
            elide: Text.ElideRight
            text: page.controller.tokenBalance + " TOVC"
            size: 14
        }
        ShimmerValuePlaceholder {
            objectName: "balancePlaceholder"
            visible: !page.controller.isBalanceLoaded
            width: Ui.w(100)
            height: Ui.h(20)
        }
    }

    Item { width: 1; height: Ui.h(16) }

    TovNormalTextField {
        objectName: "ownerField"
        width: parent.width
        title: Tr.t("owner_address")
        text: page.controller.ownerAddress
        fontSize: 14   // a whole address fits the line
        showScan: true
        onScan: page.controller.scanOwner()
        onChanged: text => page.controller.ownerAddress = text
    }
    Item { width: 1; height: Ui.h(16) }
    TovNormalTextField {
        objectName: "nameField"
        width: parent.width
        title: Tr.t("token_name")
        hintText: Tr.t("please_enter_content")
        text: page.controller.tokenName
        inputFilter: InputFilter { allowed: "[A-Za-z0-9]" }
        onChanged: text => page.controller.tokenName = text
    }
    Item { width: 1; height: Ui.h(16) }
    TovNormalTextField {
        objectName: "symbolField"
        width: parent.width
        title: Tr.t("token_symbol")
        hintText: Tr.t("please_enter_content")
        text: page.controller.tokenSymbol
        inputFilter: InputFilter { allowed: "[A-Za-z0-9]" }
        onChanged: text => page.controller.tokenSymbol = text
    }
    Item { width: 1; height: Ui.h(16) }
    TovNormalTextField {
        objectName: "infoField"
        width: parent.width
        title: Tr.t("token_info")
        hintText: Tr.t("please_enter_content")
        text: page.controller.tokenInfo
        inputFilter: InputFilter { denied: "[\\x{4E00}-\\x{9FA5}]" }
        onChanged: text => page.controller.tokenInfo = text
    }
    Item { width: 1; height: Ui.h(16) }
    TovNormalTextField {
        id: supplyField
        objectName: "supplyField"
        width: parent.width
        title: Tr.t("token_totalsupply")
        hintText: Tr.t("please_enter_content")
        text: page.controller.supply
        inputMethodHints: Qt.ImhDigitsOnly
        inputFilter: InputFilter { allowed: "[0-9]" }
        onChanged: text => {
            if (!page.controller.editSupply(text))
                supplyField.text = page.controller.supply
        }
    }

    Item { width: 1; height: Ui.h(20) }

    DeployCostRow { objectName: "paymentRow"; label: Tr.t("payment"); value: page.controller.deployPrice + " TOVC" }
    DeployCostRow { objectName: "gasRow"; label: "Gas"; value: page.controller.gasText }
    DeployCostRow { objectName: "totalRow"; label: Tr.t("total_commodity"); value: page.controller.totalText }

    Item { width: 1; height: Ui.h(12) }
    Rectangle { width: parent.width; height: Math.max(1, Ui.h(0.5)); color: TovColors.line }
    Item { width: 1; height: Ui.h(30) }

    TovFlatButton {
        objectName: "submitButton"
        width: parent.width
        height: Ui.h(42)
        text: Tr.t("submit")
        onTap: {
            page.forceActiveFocus()
            page.controller.submitAction()
        }
    }
    Item { width: 1; height: Ui.h(20) }
}
