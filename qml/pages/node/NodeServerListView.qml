import QtQuick
import Corvid.Kit

// A node-list tab's list with its load-more footer, which is always there:
// 60 units high while more may come, none once the last page came. No bound
// component scope on purpose: Qt 6.4's ListView makes its footer in a
// context of its own, which a bound component refuses to be made in.
ListView {
    property int loadState: RefreshWidget.Idle

    footer: RefreshTextFooter {
        loadState: (ListView.view as NodeServerListView)?.loadState ?? RefreshWidget.Idle
        footerHeight: loadState === RefreshWidget.NoMore ? 0 : 60
    }
}
