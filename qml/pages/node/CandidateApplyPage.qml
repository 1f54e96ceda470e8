pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Node

// "/candidateApply": the wallet's TOVC on the vote instance, the fixed
// pledge and the conditions; "apply" asks for the password and applies.
TovScaffold {
    id: page

    property string routeName
    required property WalletEcologyVoteApplicantController controller

    title: Tr.t("apply_candidate")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    actions: [
        Tapped {
            objectName: "myApplyButton"
            width: myApplyText.implicitWidth + Ui.w(16)
            height: Ui.h(40)
            onTap: page.controller.myApplyAction()
            TovText { id: myApplyText; anchors.centerIn: parent; text: Tr.t("my_apply"); size: 14; color: TovColors.mainBlue }
        }
    ]

    ScrollColumn {
        sideMargin: Ui.w(15)
        topMargin: Ui.h(15)

        TovShadowContainer {
            objectName: "applyCard"
            width: parent.width
            height: card.implicitHeight + Ui.h(40)
            radius: Ui.r(10)

            Column {
                id: card
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(20) }
                spacing: Ui.h(12)

                AssetImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Ui.w(48)
                    height: Ui.w(48)
                    smooth: true
                    asset: "images/tovc_icon.png"
                }

                Item {
                    width: parent.width
                    height: Ui.h(30)
                    TovText {
                        objectName: "balanceText"
                        visible: page.controller.isBalanceLoaded
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width)
                        text: page.controller.balanceText
                        textStyle: TovTextStyle.bold
                        size: 22
                        elide: Text.ElideRight
                    }
                    ShimmerValuePlaceholder {
                        visible: !page.controller.isBalanceLoaded
                        anchors.centerIn: parent
                        width: Ui.w(140)
                        height: Ui.h(23)
                    }
                }

                FormLabel { text: Tr.t("pledge_amount"); control: pledgeField }
                WalletSendTextField {
                    id: pledgeField
                    objectName: "pledgeField"
                    width: parent.width
                    enabled: false
                    text: page.controller.pledgeText
                    hintText: Tr.t("pledge_amount")
                    textInset: Ui.w(8)
                    suffix: [
                        TovText {
                            height: parent.height
                            rightPadding: Ui.w(10)
                            verticalAlignment: Text.AlignVCenter
                            text: "TOVC"
                            size: 14
                            color: TovColors.secondaryText
                        }
                    ]
                }

                Item { width: 1; height: Ui.h(8) }

                TovFlatButton {
                    objectName: "applyButton"
                    width: parent.width
                    height: Ui.h(45)
                    text: Tr.t("apply")
                    enabled: page.controller.isSubmitBtnValid
                    onTap: page.controller.submitAction()
                }

                TovText {
                    width: parent.width
                    topPadding: Ui.h(8)
                    text: Tr.t("apply_conditions")
                    textStyle: TovTextStyle.medium
                    size: 14
                    wrapMode: Text.Wrap
                }
                TovText {
                    objectName: "conditionsText"
                    width: parent.width
                    text: Tr.t("apply_conditions_tips")
                    size: 13
                    color: TovColors.secondaryText
                    wrapMode: Text.Wrap
                    lineHeight: 1.3
                }
            }
        }
    }
}
