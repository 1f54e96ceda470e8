pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletHome

// "/nodeSearch": the stored chain instances, filtered as the text changes;
// tapping one makes it current, "view" opens its explorer page.
SearchScaffold {
    id: page

    property string routeName
    readonly property NodeSearchController controller:
        Controllers.find("NodeSearchController") as NodeSearchController

    readerName: Tr.t("instance_list")
    onSearchChanged: text => page.controller.searchText = text

    ListView {
        id: list
        objectName: "instanceList"
        width: parent.width
        height: page.height - page.appBarHeight
        clip: true
        spacing: Ui.h(10)
        topMargin: Ui.h(10)
        model: page.controller.showList

        delegate: Tapped {
            id: row
            required property int index
            required property string symbolText
            required property string appNameText
            objectName: "instanceRow" + row.index
            width: list.width
            height: Ui.h(52)
            onTap: page.controller.changeSelectIndex(row.index)

            Rectangle {
                anchors { fill: parent; leftMargin: Ui.w(16); rightMargin: Ui.w(16) }
                radius: Ui.r(8)
                color: TovColors.field
                border.width: row.index === page.controller.selectIndex ? 2 : 0
                border.color: TovColors.mainBlue

                AssetImage {
                    id: icon
                    anchors { left: parent.left; leftMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                    width: Ui.w(28)
                    height: Ui.w(28)
                    smooth: true
                    asset: "images/icon_instance.png"
                }
                Column {
                    anchors { left: icon.right; leftMargin: Ui.w(10); right: view.left; rightMargin: Ui.w(8)
                              verticalCenter: parent.verticalCenter }
                    TovText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: row.symbolText
                        size: 15
                        font.weight: Font.DemiBold
                        color: TovColors.text
                    }
                    TovText {
                        width: parent.width
                        elide: Text.ElideRight
                        text: row.appNameText
                        size: 12
                        color: TovColors.secondaryText
                    }
                }
                ViewButton {
                    id: view
                    objectName: "viewButton" + row.index
                    subject: row.symbolText
                    anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                    onTap: page.controller.openExplorer(row.index)
                }
            }
        }
    }
}
