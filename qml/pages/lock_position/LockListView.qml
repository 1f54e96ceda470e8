import QtQuick
import Corvid.Kit

// A lock tab's list with its load-more footer. No bound component scope on
// purpose: Qt 6.4's ListView makes its footer in a context of its own, which
// a bound component refuses to be made in.
ListView {
    property int loadState: RefreshWidget.Idle

    footer: RefreshTextFooter {
        loadState: (ListView.view as LockListView)?.loadState ?? RefreshWidget.Idle
    }
}
