pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Node

// "/nodeVoting": the vote form. Each value that loads has its placeholder
// until it has come; submit checks the votes and sends them.
FormScaffold {
    id: page

    property string routeName
    required property WalletEcologyNodeVoteController controller

    title: Tr.t("node_voting")

    actions: [
        Tapped {
            objectName: "voteListButton"
            width: listText.implicitWidth + Ui.w(16)
            height: Ui.h(40)
            onTap: {
                page.forceActiveFocus()
                page.controller.voteListAction()
            }
            TovText { id: listText; anchors.centerIn: parent; text: Tr.t("vote_list"); size: 14; color: TovColors.mainBlue }
        }
    ]

    Connections {
        target: page.controller
        function onAmountReplaced(text) { amountField.text = text }
    }

    Item { width: 1; height: Ui.h(4) }

    TovShadowContainer {
        width: parent.width
        height: form.implicitHeight + Ui.h(36)

        Column {
            id: form
            x: Ui.w(15)
            y: Ui.h(18)
            width: parent.width - Ui.w(30)
            spacing: Ui.h(8)

            AssetImage {
                objectName: "coinIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Ui.w(48)
                height: width
                asset: page.controller.coinIcon
            }

            Item {
                width: parent.width
                height: Ui.h(26)
                TovText {
                    objectName: "balanceText"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width)
                    visible: page.controller.isBalanceLoaded
                    text: page.controller.balanceText
                    size: 18
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
                ShimmerValuePlaceholder {
                    anchors.centerIn: parent
                    visible: !page.controller.isBalanceLoaded
                    width: Ui.w(120)
                    height: Ui.h(20)
                }
            }

            FormLabel { text: Tr.t("vote_instance"); topPadding: Ui.h(6); control: coinPicker }
            WalletEcologyVotePopupmenu {
                id: coinPicker
                objectName: "coinMenu"
                name: Tr.t("vote_instance")
                pick: page.controller.selectedCoin
                width: parent.width
                height: Ui.h(46)
                rowWidth: width
                enabled: page.controller.isBalanceLoaded
                texts: page.controller.coinList
                controller: PopupMenuController { id: coinMenu }
                onSelect: index => {
                    coinMenu.hide()
                    page.controller.updateInstance(index)
                }
                WalletSendTextField {
                    objectName: "coinField"
                    anchors.fill: parent
                    enabled: false
                    text: page.controller.selectedCoin
                    textInset: Ui.w(12)
                    // The arrow centred in the slot's height, 12 units in from the end.
                    suffix: [ Item { width: Ui.w(34); height: parent.height; PickerArrow { anchors.centerIn: parent } } ]
                }
            }

            Item {
                width: parent.width
                height: Math.max(superNodeLabel.implicitHeight, applyLink.height)
                TovText {
                    id: superNodeLabel
                    anchors { left: parent.left; right: applyLink.left; verticalCenter: parent.verticalCenter }
                    text: Tr.t("super_node")
                    size: 15
                    elide: Text.ElideRight
                }
                Tapped {
                    id: applyLink
                    objectName: "applyCandidateLink"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Math.min(applyText.implicitWidth + Ui.w(8), parent.width / 2)
                    height: Ui.h(36)
                    onTap: {
                        page.forceActiveFocus()
                        page.controller.applyCandidateAction()
                    }
                    TovText {
                        id: applyText
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: Math.min(implicitWidth, parent.width)
                        text: Tr.t("apply_candidate")
                        size: 14
                        color: TovColors.mainBlue
                        elide: Text.ElideRight
                    }
                }
            }

            Item {
                width: parent.width
                height: Ui.h(46)
                WalletEcologyVotePopupmenu {
                    objectName: "candidateMenu"
                    anchors.fill: parent
                    name: Tr.t("voting_address")
                    pick: page.controller.selectedCandidate
                    visible: page.controller.isCandidatesLoaded
                    rowWidth: width
                    showNumber: true
                    texts: page.controller.candidateLabels
                    controller: PopupMenuController { id: candidateMenu }
                    onSelect: index => {
                        candidateMenu.hide()
                        page.controller.updateNodeAddress(index)
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: Ui.r(6)
                        color: "transparent"
                        border.width: 1
                        border.color: TovColors.line
                        OverFlowText {
                            objectName: "candidateText"
                            anchors { left: parent.left; leftMargin: Ui.w(12); right: candidateArrow.left; rightMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
                            readonly property bool chosen: page.controller.selectedCandidate.length > 0
                            text: chosen ? page.controller.selectedCandidate : Tr.t("voting_address")
                            size: 14
                            color: chosen ? TovColors.key("c_000000_FFFFFF") : TovColors.hint
                        }
                        PickerArrow {
                            id: candidateArrow
                            anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                        }
                    }
                }
                ShimmerValuePlaceholder {
                    objectName: "candidatesLoading"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !page.controller.isCandidatesLoaded
                    width: parent.width
                    height: Ui.h(20)
                }
            }

            FormLabel { text: Tr.t("voting_quantity"); topPadding: Ui.h(6); control: amountField }
            WalletSendTextField {
                id: amountField
                objectName: "amountField"
                width: parent.width
                height: Ui.h(46)
                textInset: Ui.w(12)
                hintText: Tr.t("voting_quantity")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onChanged: text => page.controller.setAmount(text)
            }

            LoadedLine {
                objectName: "maxVotesLine"
                loaded: page.controller.isMaxVotesLoaded
                text: Tr.t("vote_max_amount", [page.controller.maxVotesText])
                      + (page.controller.capacityText.length > 0
                         ? "，" + Tr.t("expected_capacity") + "：" + page.controller.capacityText : "")
            }
            LoadedLine {
                objectName: "checkTimeLine"
                loaded: page.controller.isCheckTimeLoaded
                text: Tr.t("remaining_check_vote_time", [page.controller.checkTimeText])
            }
            TovText {
                width: parent.width
                text: Tr.t("cancel_vote_notice")
                size: 13
                color: TovColors.warning
                wrapMode: Text.Wrap
            }

            Item { width: 1; height: Ui.h(8) }
            TovFlatButton {
                objectName: "submitButton"
                width: parent.width
                height: Ui.h(45)
                text: Tr.t("submit")
                enabled: page.controller.isSubmitBtnValid
                onTap: {
                    page.forceActiveFocus()
                    page.controller.submitAction()
                }
            }

            TovText {
                width: parent.width
                topPadding: Ui.h(10)
                text: Tr.t("vote_warn")
                size: 14
                font.weight: Font.DemiBold
            }
            TovText {
                objectName: "voteTips"
                width: parent.width
                text: Tr.t("vote_warn_tips")
                size: 13
                color: TovColors.secondaryText
                wrapMode: Text.Wrap
                lineHeight: 1.2
            }
        }
    }

    Item { width: 1; height: Ui.h(20) }

    component PickerArrow: SvgImage {
        width: Ui.w(10)
        height: Ui.w(10)
        asset: "images/wallet_main_nav_select.svg"
    }

    // A line of the form once its value has come, a shimmer bar until then.
    component LoadedLine: Item {
        id: line
        property bool loaded
        property alias text: lineText.text

        width: parent ? parent.width : 0
        height: line.loaded ? lineText.implicitHeight : Ui.h(20)
        TovText {
            id: lineText
            objectName: "lineText"
            width: parent.width
            visible: line.loaded
            size: 13
            color: TovColors.mainBlue
            wrapMode: Text.Wrap
        }
        ShimmerValuePlaceholder {
            anchors.verticalCenter: parent.verticalCenter
            visible: !line.loaded
            width: parent.width
            height: Ui.h(16)
        }
    }
}
