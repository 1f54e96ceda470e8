pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletManagement

// "/walletManage": one wallet's card and what can be done with it.
TovScaffold {
    id: page

    property string routeName
    required property WalletManageController controller

    title: Tr.t("wallet_manage")
    backgroundColor: TovColors.field
    onBack: page.controller.leave()
    escapeAction: () => page.controller.leave()

    function rename() {
        TovDialogs.showTovInputDialog(Tr.t("cancel"), Tr.t("backuped"), page.controller.walletName,
                                      Tr.t("please_intput_new_name"), text => page.controller.changeWalletName(text),
                                      Tr.t("edit_name"))
    }

    function chooseGroup() {
        TovDialogs.showTovPullDialog(Tr.t("cancel"), Tr.t("backuped"), page.controller.groupName,
                                     page.controller.groupNames, name => page.controller.chooseGroupName(name),
                                     () => page.controller.updateGroupName(), Tr.t("set_group"))
    }

    function confirmDelete() {
        Dialogs.open(deleteCard, {watchOnly: page.controller.watchOnly},
                     result => { if (result === true) page.controller.deleteWalletFunc() })
    }

    Connections {
        target: page.controller
        function onGroupMoved() {
            Dialogs.show("WalletCommonDialog", {type: WalletCommonDialog.Success, title: Tr.t("grouping_set_successfully"),
                                                message: "", singleButton: true, leftText: Tr.t("close")})
        }
    }

    Component {
        id: deleteCard
        DeleteWalletDialog {}
    }

    // Spaced so a wallet with a few connected sites still shows its
    // buttons whole as the window opens.
    ScrollColumn {
        sideMargin: Ui.w(15)
        spacing: Ui.h(10)

        WalletCard {
            objectName: "walletCard"
            width: parent.width
            isFromMine: true
            walletName: page.controller.walletName
                        + (page.controller.watchOnly ? " [" + Tr.t("watch_wallet") + "]" : "")
            walletType: page.controller.walletType
            walletId: page.controller.walletId
            amount: page.controller.balanceText
            price: page.controller.fiatText
            prefix: "≈ "
            walletAddress: page.controller.walletAddress
        }

        // A wallet a page had made in the browser says which site: its words
        // or password may be known to that site.
        ManageSection {
            objectName: "madeBySite"
            width: parent.width
            visible: page.controller.madeByOrigin.length > 0

            TovText {
                x: Ui.w(15)
                width: parent.width - Ui.w(30)
                topPadding: Ui.h(12)
                bottomPadding: Ui.h(4)
                wrapMode: Text.Wrap
                size: 15
                color: TovColors.hint
                text: Tr.t("bridge_made_by_site")
            }
            OriginText {
                objectName: "madeByOrigin"
                x: Ui.w(15)
                width: parent.width - Ui.w(30)
                bottomPadding: Ui.h(12)
                size: 15
                origin: page.controller.madeByOrigin
            }
        }

        ManageSection {
            width: parent.width
            ManageRow {
                objectName: "nameRow"
                title: Tr.t("please_input_wallet_name")
                subtitle: page.controller.walletName
                isLast: page.controller.watchOnly
                onTap: page.rename()
            }
            ManageRow {
                objectName: "minerRow"
                visible: !page.controller.watchOnly
                title: Tr.t("miner_address")
                onTap: page.controller.openMinerAddress()
            }
            ManageRow {
                objectName: "freePaymentRow"
                visible: !page.controller.watchOnly
                title: Tr.t("free_payment")
                isLast: true
                onTap: page.controller.openFreePayment()
            }
        }

        ManageSection {
            width: parent.width
            ManageRow {
                objectName: "groupRow"
                title: Tr.t("set_group")
                isLast: true
                onTap: page.chooseGroup()
            }
        }

        ManageSection {
            width: parent.width
            visible: !page.controller.watchOnly
            ManageRow {
                objectName: "keyRow"
                title: Tr.t("backup_personal_key")
                isLast: page.controller.isByKey
                onTap: page.controller.backupKeyAction()
            }
            ManageRow {
                objectName: "mnemonicRow"
                visible: !page.controller.isByKey
                title: Tr.t("backup_mnemonicword")
                mark: page.controller.isBackUp ? "" : Tr.t("not_backed_up")
                isLast: true
                onTap: page.controller.backupMnemonicAction()
            }
        }

        ManageSection {
            objectName: "connectedSites"
            width: parent.width
            visible: page.controller.connectedOrigins.length > 0

            TovText {
                x: Ui.w(15)
                width: parent.width - Ui.w(30)
                topPadding: Ui.h(12)
                bottomPadding: Ui.h(4)
                size: 15
                color: TovColors.hint
                text: Tr.t("bridge_connected_sites")
            }
            Repeater {
                model: page.controller.connectedOrigins
                delegate: Item {
                    id: site
                    required property string modelData
                    width: parent ? parent.width : 0
                    height: Ui.h(48)

                    OriginText {
                        objectName: "connectedOrigin"
                        anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                        width: parent.width - removeButton.width - Ui.w(45)
                        size: 15
                        origin: site.modelData
                    }
                    Button {
                        id: removeButton
                        objectName: "removeOrigin"
                        anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                        width: Ui.w(70)
                        height: Ui.h(28)
                        radius: Ui.r(14)
                        text: Tr.t("bridge_remove_site")
                        color: TovColors.key("c_FFFFFF_1F2839")
                        borderColor: TovColors.warning
                        textColor: TovColors.warning
                        onTap: page.controller.removeConnectedOrigin(site.modelData)
                    }
                }
            }
        }

        TovFlatButton {
            objectName: "intoWalletButton"
            visible: page.controller.fromMineSelect
            width: parent.width
            height: Ui.h(45)
            text: Tr.t("into_wallet")
            onTap: page.controller.intoWallet()
        }
        TovFlatButton {
            objectName: "deleteButton"
            width: parent.width
            height: Ui.h(45)
            color: TovColors.warning
            text: Tr.t("delete_wallet")
            onTap: page.confirmDelete()
        }
    }
}
