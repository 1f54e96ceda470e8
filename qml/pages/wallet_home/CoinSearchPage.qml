pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletHome

// "/coinSearch": the explorer's tokens, filtered as the text changes; "view"
// opens a token's explorer page.
SearchScaffold {
    id: page

    property string routeName
    readonly property CoinSearchController controller:
        Controllers.find("CoinSearchController") as CoinSearchController

    onSearchChanged: text => page.controller.searchText = text

    ListView {
        id: list
        objectName: "tokenList"
        width: parent.width
        height: page.height - page.appBarHeight
        clip: true
        model: page.controller.showList

        delegate: Item {
            id: row
            required property int index
            required property string iconPath
            required property string symbolText
            required property string nameText
            objectName: "tokenRow" + row.index
            width: list.width
            height: Ui.h(64)

            TokenIcon {
                id: icon
                anchors { left: parent.left; leftMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
                width: Ui.w(32)
                height: Ui.w(32)
                path: row.iconPath
            }
            Column {
                anchors { left: icon.right; leftMargin: Ui.w(12); right: view.left; rightMargin: Ui.w(8)
                          verticalCenter: parent.verticalCenter }
                spacing: Ui.h(2)
                TovText {
                    width: parent.width
                    elide: Text.ElideRight
                    text: row.symbolText
                    size: 16
                    font.weight: Font.DemiBold
                    color: TovColors.text
                }
                TovText {
                    width: parent.width
                    elide: Text.ElideRight
                    text: row.nameText
                    // A name that is the symbol again is not read twice.
                    Accessible.ignored: row.nameText === row.symbolText
                    size: 12
                    color: TovColors.secondaryText
                }
            }
            ViewButton {
                id: view
                objectName: "viewButton" + row.index
                subject: row.symbolText
                anchors { right: parent.right; rightMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
                onTap: page.controller.openExplorer(row.index)
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Ui.w(16); rightMargin: Ui.w(16) }
                height: 1
                color: TovColors.line
            }
        }
    }
}
