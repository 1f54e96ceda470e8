pragma Singleton
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletHome

// Opens the wallet switcher in switch mode as a bottom sheet. The controller
// is found (and so made) before the sheet's route exists, so it outlives
// the sheet.
QtObject {
    function showWalletSelectSheet() {
        const controller = Controllers.find("WalletSelectController") as WalletSelectController
        if (!controller)
            return
        controller.prepareSheet()
        // Made by name: the sheet's files import this module, so naming its
        // type here would make the module depend on itself.
        Dialogs.open(Qt.createComponent("WalletSelectSheetContent.qml"), {controller: controller})
    }
}
