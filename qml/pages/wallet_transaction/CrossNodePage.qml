import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletTransaction

// "/crossNode": the from and to instance with their tokens, the amount,
// send-all, the fee and submit, in one card. The controller holds every
// value; the page lays them out and forwards taps.
TovScaffold {
    id: page

    property string routeName
    required property WalletCrossCaseController controller

    title: Tr.t("cross_instance")
    onBack: Navigator.back()

    component Label: FormLabel {
        topPadding: 0
        font.weight: Font.DemiBold
        color: TovColors.text
    }
    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: 1
        color: TovColors.line
    }

    WatchOnlyNotice { visible: !page.controller.canSign }

    Flickable {
        objectName: "crossFlickable"
        visible: page.controller.canSign
        anchors.fill: parent
        contentHeight: card.height + Ui.h(30)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Rectangle {
            id: card
            x: Ui.w(15)
            y: Ui.h(15)
            width: parent.width - 2 * Ui.w(15)
            height: column.implicitHeight + 2 * Ui.h(15)
            radius: Ui.r(10)
            color: TovColors.key("c_FFFFFF_1E1E2A")

            Column {
                id: column
                x: Ui.w(15)
                y: Ui.h(15)
                width: parent.width - 2 * Ui.w(15)
                spacing: Ui.h(12)

                readonly property real instanceWidth: (width - Ui.w(10)) * 5 / 12
                readonly property real tokenWidth: width - Ui.w(10) - instanceWidth

                Label { text: Tr.t("from_instance"); control: comeLeftPicker }
                Row {
                    spacing: Ui.w(10)
                    WalletCrossCasePopupmenu {
                        id: comeLeftPicker
                        objectName: "comeLeftPicker"
                        name: Tr.t("from_instance")
                        width: column.instanceWidth
                        controller: page.controller.popCtrlComeLeft as PopupMenuController
                        rows: page.controller.comeInstanceList
                        text: page.controller.tfCtrlComeLeft
                        menuWidthFraction: 0.34
                        onSelect: index => page.controller.updateComeLeft(index)
                    }
                    WalletCrossCasePopupmenu {
                        objectName: "comeRightPicker"
                        name: Tr.t("from_instance") + ", " + Tr.t("currency")
                        width: column.tokenWidth
                        controller: page.controller.popCtrlComeRight as PopupMenuController
                        rows: page.controller.comeTokenList
                        text: page.controller.tfCtrlComeRight
                        menuWidthFraction: 0.48
                        onSelect: index => page.controller.updateComeRight(index)
                    }
                }
                Divider {}

                Label { text: Tr.t("to_instance"); control: targetLeftPicker }
                Row {
                    spacing: Ui.w(10)
                    WalletCrossCasePopupmenu {
                        id: targetLeftPicker
                        objectName: "targetLeftPicker"
                        name: Tr.t("to_instance")
                        width: column.instanceWidth
                        controller: page.controller.popCtrlTargetLeft as PopupMenuController
                        rows: page.controller.targetInstanceList
                        text: page.controller.tfCtrlTargetLeft
                        menuWidthFraction: 0.34
                        onSelect: index => page.controller.updateTargetLeft(index)
                    }
                    WalletCrossCasePopupmenu {
                        objectName: "targetRightPicker"
                        name: Tr.t("to_instance") + ", " + Tr.t("currency")
                        width: column.tokenWidth
                        controller: page.controller.popCtrlTargetRight as PopupMenuController
                        rows: page.controller.targetTokenList
                        text: page.controller.tfCtrlTargetRight
                        menuWidthFraction: 0.48
                        onSelect: index => page.controller.updateTargetRight(index)
                    }
                }
                Divider {}

                Label { text: Tr.t("cross_amount"); control: amount }
                WalletSendTextField {
                    id: amount
                    objectName: "amountField"
                    problem: page.controller.amountErrorKey !== "" ? Tr.t(page.controller.amountErrorKey) : ""
                    field.readerName: Tr.t("cross_amount")
                    width: parent.width
                    height: Ui.h(44)
                    fontSize: 16
                    textInset: Ui.w(8)
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    // The controller keeps only the leading number; the field shows what it kept.
                    text: page.controller.tfCtrlCrossNum
                    onChanged: typed => page.controller.setAmount(typed)
                    suffix: [
                        TovText {
                            objectName: "amountSuffix"
                            width: Ui.w(80)
                            height: parent.height
                            rightPadding: Ui.w(8)
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            size: 14
                            color: TovColors.text
                            text: page.controller.comeTokenName
                        }
                    ]
                }
                TovText {
                    objectName: "amountError"
                    visible: page.controller.amountErrorKey !== ""
                    width: parent.width
                    text: visible ? Tr.t(page.controller.amountErrorKey) : ""
                    color: TovColors.warning
                    size: 12
                    wrapMode: Text.Wrap
                }
                Divider {}

                Item {
                    width: parent.width
                    height: sendAll.height
                    Tapped {
                        id: sendAll
                        objectName: "sendAllChip"
                        anchors.right: parent.right
                        width: chipText.implicitWidth + 2 * Ui.w(12)
                        height: Ui.h(26)
                        onTap: page.controller.clickAllSendBtn()
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: TovColors.key("c_E6F0FF_1F2839")
                            TovText {
                                id: chipText
                                anchors.centerIn: parent
                                text: Tr.t("send_all")
                                size: 13
                                color: TovColors.mainBlue
                            }
                        }
                    }
                }

                Label { text: "Gas" }
                Item {
                    width: parent.width
                    height: Ui.h(22)
                    ShimmerValuePlaceholder {
                        objectName: "gasPlaceholder"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Ui.w(140)
                        height: Ui.h(18)
                        visible: !page.controller.gasLoaded
                    }
                    TovText {
                        objectName: "gasText"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: page.controller.gasLoaded
                        text: page.controller.gasFeeText
                        size: 14
                        color: TovColors.text
                    }
                }
                Divider {}

                TovFlatButton {
                    objectName: "submitButton"
                    width: parent.width
                    height: Ui.h(45)
                    text: Tr.t("submit")
                    enabled: page.controller.submitBtnValid
                    color: enabled ? undefined : TovColors.key("c_80016EFF_80016EFF")
                    onTap: {
                        amount.field.focus = false
                        page.forceActiveFocus()
                        page.controller.submitAction()
                    }
                }
            }
        }
    }
}
