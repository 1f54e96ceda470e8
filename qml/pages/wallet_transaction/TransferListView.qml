import QtQuick
import Corvid.Kit

// A transfer tab's list with its load-more footer. This file is no bound
// component scope on purpose: Qt 6.4's ListView makes its footer in a
// context of its own, which a bound component refuses to be made in (no
// footer, and "Component is not ready" at every layout).
ListView {
    property int loadState: RefreshWidget.Idle

    footer: RefreshTextFooter {
        loadState: (ListView.view as TransferListView)?.loadState ?? RefreshWidget.Idle
    }
}
