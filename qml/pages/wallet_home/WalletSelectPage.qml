import QtQuick
import Corvid.Kit
import Corvid.WalletHome

// "/walletSelect": the wallet switcher in settings mode; tapping a wallet
// opens its management page. Its openers load the controller first.
TovScaffold {
    id: page

    property string routeName
    // One page object serves every opening: the controller is found again
    // when the one it had is gone.
    property WalletSelectController controller: Controllers.find("WalletSelectController") as WalletSelectController

    Connections {
        target: Navigator
        function onStackChanged() {
            if (!page.controller && Navigator.topPage() === page)
                page.controller = Controllers.find("WalletSelectController") as WalletSelectController
        }
    }

    showAppBar: false
    backgroundColor: TovColors.key("c_FFFFFF_151A26")

    WalletSelectView {
        width: parent.width
        height: page.height
        controller: page.controller
        onCloseRequested: Navigator.back()
    }
}
