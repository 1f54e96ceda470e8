pragma Singleton
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletHome

// Opens the wallet switcher in switch mode as a bottom sheet, over the
// controller the main page keeps. One sheet at a time: a main page that is
// being replaced still lives for its closing slide and asks too.
QtObject {
    property QtObject shown: null

    function showWalletSelectSheet() {
        if (shown && (Dialogs.isOpen(shown) || Dialogs.isCovered(shown)))
            return
        const controller = Controllers.find("WalletSelectController") as WalletSelectController
        if (!controller)
            return
        controller.prepareSheet()
        // Made by name: the sheet's files import this module, so naming its
        // type here would make the module depend on itself.
        shown = Dialogs.open(Qt.createComponent("WalletSelectSheetContent.qml"), {controller: controller})
    }
}
