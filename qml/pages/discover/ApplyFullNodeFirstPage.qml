import QtQuick
import Corvid.Kit
import Corvid.Discover

// Step 1 of a full-node application: beneficiary, node kind and index
// number; the credential instead once it is active.
FormScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property ApplyFullNodeFirstController controller

    title: Tr.t("apply_full_node")
    readerName: banner.pageName
    // A look-up that failed is said as well as shown.
    outcome: page.controller.loadFailure.length > 0
             ? Tr.t("full_node_lookup_failed", [page.controller.loadFailure]) : ""
    flickable.spacing: Ui.h(14)

    Column {
        objectName: "applicationForm"
        width: parent.width
        spacing: Ui.h(12)
        visible: !page.controller.isNodeEnabled

        FullNodeBanner {
            id: banner
            width: parent.width
            step: 1
            stepName: Tr.t("apply_index_number")
            description: Tr.t("apply_full_node_step_one_desc")
            ticked: page.controller.isApplied
        }
        FormLabel { text: Tr.t("wallet_address"); control: benefitField }
        TovTextField {
            id: benefitField
            objectName: "benefitField"
            width: parent.width
            hintText: Tr.t("wallet_address")
            fontSize: 14   // a whole address fits the line
            text: page.controller.benefitText
            enabled: !page.controller.isApplied
            inputFilter: InputFilter { allowed: "[a-zA-Z0-9]" }
            onChanged: text => page.controller.editHandle(text)
        }
        FormLabel { text: Tr.t("select_active_node"); control: kindMenu }
        WalletEcologyVotePopupmenu {
            id: kindMenu
            objectName: "kindMenu"
            name: Tr.t("select_active_node")
            pick: page.controller.kindLabel
            width: parent.width
            height: Ui.h(46)
            rowWidth: width
            texts: page.controller.isApplied ? [] : page.controller.nodeTypeLabels
            controller: PopupMenuController {}
            onSelect: index => {
                controller.hide()
                page.controller.updateInstance(index)
            }
            WalletSendTextField {
                objectName: "kindField"
                anchors.fill: parent
                enabled: false
                text: page.controller.kindLabel
                textInset: Ui.w(12)
                // The arrow centred in the slot's height, 12 units in from the end.
                suffix: [
                    Item {
                        width: Ui.w(34)
                        height: parent.height
                        SvgImage {
                            anchors.centerIn: parent
                            width: Ui.w(10)
                            height: Ui.w(10)
                            asset: "images/wallet_main_nav_select.svg"
                        }
                    }
                ]
            }
        }
        FormLabel { text: Tr.t("full_byte_index_number"); control: indexBox }
        WalletSendTextField {
            id: indexBox
            objectName: "indexBox"
            width: parent.width
            height: Ui.h(46)
            enabled: false
            textInset: Ui.w(12)
            text: page.controller.indexText
            field.readerName: Tr.t("full_byte_index_number")
        }
        // A look-up that failed: what the service said, and another go.
        Column {
            objectName: "loadFailureRow"
            width: parent.width
            spacing: Ui.h(8)
            visible: page.controller.loadFailure.length > 0

            TovText {
                objectName: "loadFailureText"
                width: parent.width
                text: page.outcome
                size: 14
                color: TovColors.text
                wrapMode: Text.Wrap
            }
            TovFlatButton {
                objectName: "tryAgainButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Ui.w(200)
                height: Ui.h(40)
                type: TovFlatButton.Border
                text: Tr.t("full_node_try_again")
                onTap: page.controller.tryAgain()
            }
        }
    }

    Column {
        objectName: "credentialCard"
        width: parent.width
        visible: page.controller.isNodeEnabled

        FullNodeValueRow {
            width: parent.width
            label: Tr.t("credential_type")
            value: page.controller.deviceProjectName
        }
        FullNodeValueRow {
            width: parent.width
            label: Tr.t("credential_expiration")
            value: page.controller.expirationText === "-" ? "-" : Tr.t(page.controller.expirationText)
        }
        FullNodeValueRow {
            width: parent.width
            label: Tr.t("expired_block_height")
            value: page.controller.expirationHeightText
        }
        FullNodeValueRow {
            width: parent.width
            visible: page.controller.referrerAddress.length > 0
            height: visible ? implicitHeight : 0
            label: Tr.t("recommend_address")
            value: page.controller.referrerAddress
            showLine: false
        }
    }

    TovFlatButton {
        objectName: "nextButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Ui.w(200)
        height: Ui.h(48)
        text: page.controller.isNodeEnabled ? Tr.t("already_activated") : Tr.t("next_step")
        enabled: !page.controller.isNodeEnabled && page.controller.hasIndex
        onTap: page.controller.nextStepAction()
    }
    TovFlatButton {
        objectName: "activeForOtherButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Ui.w(200)
        height: Ui.h(48)
        visible: page.controller.isApplied && !page.controller.isActiveForOther
        type: TovFlatButton.Border
        text: Tr.t("active_for_other")
        onTap: page.controller.activeForOtherAction()
    }
}
