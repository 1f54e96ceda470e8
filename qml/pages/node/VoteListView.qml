import QtQuick
import Corvid.Kit

// The all-votes list with its load-more footer: "Loading..." while more may
// follow, nothing once the last page came. No bound component scope on
// purpose: Qt 6.4's ListView makes its footer in a context of its own,
// which a bound component refuses to be made in.
ListView {
    property bool noMore: false

    footer: RefreshTextFooter {
        readonly property bool noMore: (ListView.view as VoteListView)?.noMore ?? false
        loadState: noMore ? RefreshWidget.NoMore : RefreshWidget.Loading
        footerHeight: noMore ? 0 : 60
    }
}
