pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// "/walletTransRecord": what this device sent for the wallet and token, and
// where each transfer stands; one that may still change can be looked up.
TovScaffold {
    id: page

    property string routeName
    required property WalletTransRecordController controller

    title: Tr.t("transaction_record")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    TovEmptyWidget {
        objectName: "emptyView"
        visible: list.count === 0
        anchors.horizontalCenter: parent.horizontalCenter
        topSpace: page.width / 5
    }

    ListView {
        id: list
        objectName: "recordList"
        anchors { fill: parent; margins: Ui.w(16) }
        spacing: Ui.h(16)
        clip: true
        model: page.controller.records
        delegate: Rectangle {
            id: card
            required property int index
            required property string instanceText
            required property string tokenText
            required property string addressText
            required property string kindText
            required property string hashText
            required property string timeText
            required property string stateKey
            required property bool lookUpOffered

            width: list.width
            height: rows.implicitHeight + Ui.h(16)
            radius: Ui.r(8)
            color: TovColors.key("c_F7F7F7_1F2839")
            Column {
                id: rows
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(12); topMargin: Ui.h(8) }
                Repeater {
                    model: [
                        {label: "serial_number", value: String(card.index + 1), copy: false},
                        {label: "instance_label", value: card.instanceText, copy: false},
                        {label: "token_label", value: card.tokenText, copy: false},
                        {label: "wallet", value: card.addressText, copy: true},
                        {label: "transaction_type", value: card.kindText, copy: false},
                        {label: "hash", value: card.hashText, copy: true},
                        {label: "tx_time", value: card.timeText, copy: false}
                    ]
                    delegate: Item {
                        id: line
                        required property var modelData
                        required property int index
                        width: rows.width
                        height: Ui.h(36)
                        TovText {
                            id: label
                            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                            width: Ui.w(110)
                            text: Tr.t(line.modelData.label)
                            size: 13
                            color: TovColors.secondaryText
                            elide: Text.ElideRight
                        }
                        OverFlowText {
                            anchors { left: label.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
                            horizontalAlignment: Text.AlignRight
                            text: line.modelData.value
                            size: 13
                            MouseArea {
                                anchors.fill: parent
                                enabled: line.modelData.copy
                                onClicked: page.controller.copy(line.modelData.value)
                            }
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: 1
                            color: TovColors.line
                        }
                    }
                }
                Item {
                    width: rows.width
                    height: Math.max(Ui.h(36), stateText.implicitHeight + Ui.h(12))
                    TovText {
                        id: stateLabel
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: Ui.w(110)
                        text: Tr.t("send_status")
                        size: 13
                        color: TovColors.secondaryText
                        elide: Text.ElideRight
                    }
                    TovText {
                        id: stateText
                        objectName: "stateText"
                        anchors { left: stateLabel.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.Wrap
                        text: Tr.t(card.stateKey)
                        size: 13
                        Accessible.name: stateLabel.text + " " + text
                    }
                }
                TovFlatButton {
                    objectName: "lookUpButton"
                    visible: card.lookUpOffered
                    width: rows.width
                    height: Ui.h(36)
                    type: TovFlatButton.Border
                    fontSize: 14
                    text: Tr.t("status_unknown_check_again")
                    onTap: page.controller.lookUp(card.index)
                }
            }
        }
    }
}
