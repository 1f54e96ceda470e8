import QtQuick
import Corvid.Kit
import Corvid.Ecology

// Its delegates reach the page's ids unqualified, like the catalogue tab
// whose parts it shows (made by a Loader, where Qt 6.4 refuses bound components).
// qmllint disable unqualified

// "/wallerEcologyHotMorePage": one module of the catalogue, its name and
// description over all its DApps.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property WalletEcologyHotMoreController controller

    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    ListView {
        id: list
        objectName: "moduleList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller.dappList
        header: Column {
            width: list.width
            // The head grows with the module's description, shown whole.
            Item {
                width: parent.width
                height: Math.max(Ui.h(100), headText.implicitHeight + Ui.h(20))
                Column {
                    id: headText
                    anchors {
                        left: parent.left; leftMargin: Ui.w(15); right: picture.left; rightMargin: Ui.w(10)
                        verticalCenter: parent.verticalCenter
                    }
                    spacing: Ui.h(6)
                    TovText {
                        objectName: "moduleName"
                        width: parent.width
                        text: page.controller.name
                        size: 20
                        font.weight: Font.Bold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                    }
                    TovText {
                        objectName: "moduleDesc"
                        width: parent.width
                        text: page.controller.desc
                        size: 12
                        color: TovColors.hint
                        wrapMode: Text.Wrap
                    }
                }
                SvgImage {
                    id: picture
                    anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                    width: Ui.w(96); height: Ui.w(80)
                    asset: "images/ecology/ecology_hot_more_top.svg"
                }
            }
            TovText {
                x: Ui.w(15)
                height: Ui.h(36)
                verticalAlignment: Text.AlignVCenter
                text: "Dapp"
                size: 16
                font.weight: Font.Medium
            }
        }
        footer: Item {
            width: list.width
            height: list.count === 0 ? Ui.h(260) : 0
            TovEmptyWidget {
                objectName: page.controller.loadFailed ? "loadFailedView" : "emptyView"
                visible: list.count === 0 && !page.controller.loading
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(20) }
            }
            TovFlatButton {
                objectName: "retryButton"
                visible: page.controller.loadFailed && !page.controller.loading
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: Ui.w(140); height: Ui.h(36)
                type: TovFlatButton.Border
                text: Tr.t("refresh")
                onTap: page.controller.retry()
            }
        }
        delegate: DappEntryRow {
            id: row
            required property int index
            objectName: "moduleEntry" + row.index
            width: list.width
            onTap: page.controller.openEntry(row.index)
        }
    }
}
