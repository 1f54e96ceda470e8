pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// "/batchCreateConfirm": every wallet of the new batch with its words; the
// words are copied only once the user ticks that the place is safe.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property BatchCreateConfirmController controller

    title: Tr.t("batch_create")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: page.controller.backAction()
    // Every other way back asks the controller too; it leaves by itself.
    escapeAction: () => page.controller.backAction()
    willPop: () => {
        page.controller.backAction()
        return false
    }

    TovText {
        id: tips
        objectName: "operationTips"
        x: Ui.w(20)
        y: Ui.h(10)
        width: parent.width - 2 * Ui.w(20)
        wrapMode: Text.Wrap
        text: page.controller.walletCount === 1 ? Tr.t("operation_tips_one")
                                                : Tr.t("operation_tips", [page.controller.walletCount])
        size: 14
    }

    Rectangle {
        id: panel
        anchors { top: tips.bottom; topMargin: Ui.h(10); bottom: bottomArea.top; bottomMargin: Ui.h(10)
                  left: parent.left; right: parent.right; leftMargin: Ui.w(20); rightMargin: Ui.w(20) }
        radius: Ui.r(6)
        color: TovColors.key("c_F5F7FA_101A25")
        border.width: 1
        border.color: TovColors.line

        ListView {
            id: list
            objectName: "walletList"
            anchors.fill: parent
            anchors.margins: Ui.w(10)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.controller.walletList

            delegate: Column {
                id: entry

                required property string nameText
                required property string addressText
                required property string wordsText

                width: list.width
                spacing: Ui.h(4)
                bottomPadding: Ui.h(8)

                TovText { width: parent.width; wrapMode: Text.Wrap; size: 13
                          text: Tr.t("name") + ":" + entry.nameText }
                TovText { width: parent.width; wrapMode: Text.WrapAnywhere; size: 13
                          text: Tr.t("address") + ":" + entry.addressText }
                TovText { width: parent.width; wrapMode: Text.Wrap; size: 13
                          text: Tr.t("batch_create_mnemonic") + entry.wordsText }
                Rectangle { width: parent.width; height: 1; color: TovColors.line }
            }
        }
    }

    Column {
        id: bottomArea
        anchors { bottom: parent.bottom; bottomMargin: Ui.h(16); left: parent.left; right: parent.right
                  leftMargin: Ui.w(20); rightMargin: Ui.w(20) }
        spacing: Ui.h(10)

        CheckRow {
            objectName: "safetyRow"
            boxName: "checkBox"
            toggleName: "checkToggle"
            wrapLabel: true
            labelSize: 13
            label: Tr.t("batch_create_name_warn")
            checked: page.controller.isBoxChecked
            onToggled: page.controller.changeBoxState()
        }
        TovFlatButton {
            objectName: "copyButton"
            width: parent.width
            text: Tr.t("copy_wallet_data")
            enabled: page.controller.isBoxChecked
            onTap: page.controller.copyAction()
        }
        TovFlatButton {
            objectName: "manageButton"
            width: parent.width
            type: TovFlatButton.Border
            text: Tr.t("back_home")
            onTap: page.controller.toWalletManageAction()
        }
    }
}
