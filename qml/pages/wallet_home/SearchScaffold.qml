import QtQuick
import Corvid.Kit

// A page whose title area is a search bar: back, then the bar; the text
// goes to `searchChanged` on every change. The back button closes the page
// as Escape does.
TovScaffold {
    id: page

    signal searchChanged(string text)

    appBarColor: TovColors.key("c_FFFFFF_151A26")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: page.maybePop()

    titleView: TovSearchBar {
        objectName: "searchBar"
        width: page.width - Ui.w(60)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        hintText: Tr.t("discovery_search_hint")
        onTextChanged: page.searchChanged(text)
    }
}
