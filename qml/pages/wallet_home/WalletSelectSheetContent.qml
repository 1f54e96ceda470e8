import QtQuick
import Corvid.Kit
import Corvid.WalletHome

// The wallet switcher as a bottom sheet (switch mode): a white box of 0.6
// window heights with rounded top corners; a pick or the close icon ends it.
DialogFrame {
    id: sheet

    required property WalletSelectController controller

    barrierDismissible: true
    bottomSheet: true
    Accessible.name: Tr.t("wallet_select")

    Connections {
        target: sheet.controller
        // A wallet was chosen: the focus goes back to the switcher's
        // button, and readers are told which wallet is now in use.
        function onCloseSheetRequested() {
            Announcer.say(Tr.t("wallet_in_use", [view.tappedName]), sheet)
            sheet.close(true)
        }
    }

    Rectangle {
        objectName: "sheetBox"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: sheet.height * 0.6
        radius: Ui.r(16)
        color: TovColors.key("c_FFFFFF_151A26")

        // Square lower corners: only the top ones are round.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.radius
            color: TovColors.key("c_FFFFFF_151A26")
        }

        WalletSelectView {
            id: view
            anchors { fill: parent; topMargin: Ui.h(14) }
            controller: sheet.controller
            onCloseRequested: sheet.close(undefined)
        }
    }
}
