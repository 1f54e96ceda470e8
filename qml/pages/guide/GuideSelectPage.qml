pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Guide

// The first-run choice: add, restore or import a wallet. Each tile opens a
// drawer whose rows open the wallet screens. Shown through "/guideSelect" it
// has no back button; pushed from the wallet list (isFromSetting) it has one.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property GuideSelectController controller
    // The wallet list opens this route with {"isFromSetting": true}.
    readonly property bool isFromSetting: routeArguments.isFromSetting === true

    title: Tr.t("wallet_select")
    navigationButtonType: isFromSetting ? TovScaffold.Back : TovScaffold.None
    elevation: 0.1
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    // Only the back button or a choice leaves this page.
    willPop: () => false
    onBack: Navigator.back()

    readonly property var tiles: [
        {picture: "images/wallet_guide_create.png", title: "add_wallet", subtitle: "add_wallet_tips"},
        {picture: "images/wallet_guide_recover.png", title: "wallet_restore", subtitle: "import_wallet_tips"},
        {picture: "images/wallet_guide_import.png", title: "import_wallet", subtitle: "import_data_recovery_wallet"}
    ]
    property var drawer: null

    Component.onCompleted: Qt.callLater(() => { if (page.controller) page.controller.firstFrameShown() }) // qmllint disable type

    Connections {
        target: page.controller
        function onNetSelectRequested() {
            Dialogs.show("SelectNetDialog", {action: () => {}})
        }
    }

    function openDrawer(index) {
        drawerIndex = index
        drawer = TovDialogs.showTovBottomDrawer(drawerRows, Tr.t(tiles[index].title))
    }
    property int drawerIndex: 0

    function choose(row, closesDrawer) {
        if (closesDrawer && drawer)
            drawer.close(undefined)
        controller.choose(drawerIndex, row, isFromSetting)
    }

    Component {
        id: drawerRows

        Column {
            id: rowColumn
            objectName: "drawerRows"

            Item { width: 1; height: Ui.h(16) }

            Repeater {
                model: page.controller ? page.controller.drawerRows(page.drawerIndex) : null

                Tapped {
                    id: drawerRow

                    required property int index
                    required property string iconPath
                    required property string titleKey
                    required property string subtitleKey
                    required property bool closesDrawer

                    objectName: "drawerRow" + drawerRow.index
                    width: rowColumn.width
                    height: Ui.h(84)
                    onTap: page.choose(drawerRow.index, drawerRow.closesDrawer)

                    Item {
                        width: rowColumn.width
                        height: Ui.h(84)

                        SvgImage {
                            id: rowIcon
                            anchors { left: parent.left; leftMargin: Ui.w(20); verticalCenter: parent.verticalCenter }
                            width: Ui.w(36)
                            height: Ui.w(36)
                            asset: drawerRow.iconPath
                        }
                        Column {
                            anchors { left: rowIcon.right; leftMargin: Ui.w(14); right: rowArrow.left; rightMargin: Ui.w(10)
                                      verticalCenter: parent.verticalCenter }
                            spacing: Ui.h(4)

                            TovText {
                                width: parent.width
                                height: Ui.sp(20) * 1.3
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Ui.sp(13)
                                elide: Text.ElideRight
                                text: Tr.t(drawerRow.titleKey)
                                size: 20
                                font.weight: Font.Medium
                            }
                            TovText {
                                width: parent.width
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                text: Tr.t(drawerRow.subtitleKey)
                                size: 14
                                color: TovColors.key("c_8A93A0_999999")
                            }
                        }
                        SvgImage {
                            id: rowArrow
                            anchors { right: parent.right; rightMargin: Ui.w(20); verticalCenter: parent.verticalCenter }
                            width: Ui.w(16)
                            height: Ui.w(16)
                            asset: "images/arrow_forward.svg"
                        }
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                                      leftMargin: Ui.w(20); rightMargin: Ui.w(20) }
                            height: 1
                            color: TovColors.key("c_EEF0F3_1F2839")
                        }
                    }
                }
            }

            Item { width: 1; height: Ui.h(40) }
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: choiceColumn.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: choiceColumn
            x: Ui.w(20)
            width: scroller.width - 2 * Ui.w(20)
            spacing: Ui.h(16)

            Item { width: 1; height: Ui.h(4) }
            AssetImage {
                objectName: "guidePicture"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Ui.w(269)
                height: Ui.w(191)
                asset: "images/guide_icon.png"
                smooth: true
            }
            TovText {
                objectName: "guideHeading"
                width: parent.width
                elide: Text.ElideRight
                text: Tr.t("create_wallet")
                size: 22
                font.weight: Font.Bold
            }

            Repeater {
                model: page.tiles

                Tapped {
                    id: tile

                    required property int index
                    required property var modelData

                    objectName: "guideTile" + tile.index
                    width: choiceColumn.width
                    height: Ui.h(96)
                    onTap: page.openDrawer(tile.index)

                    Rectangle {
                        width: choiceColumn.width
                        height: Ui.h(96)
                        radius: Ui.r(12)
                        color: TovColors.key("c_FFFFFF_1F2839")
                        border.width: 1
                        border.color: TovColors.key("c_E3E7ED_1F2839")

                        AssetImage {
                            id: tilePicture
                            anchors { left: parent.left; leftMargin: Ui.w(14); verticalCenter: parent.verticalCenter }
                            width: Ui.w(58)
                            height: Ui.w(58)
                            asset: tile.modelData.picture
                            smooth: true
                        }
                        Column {
                            anchors { left: tilePicture.right; leftMargin: Ui.w(12); right: tileArrow.left; rightMargin: Ui.w(8)
                                      verticalCenter: parent.verticalCenter }
                            spacing: Ui.h(4)

                            TovText {
                                width: parent.width
                                height: Ui.sp(21) * 1.3
                                // Long names shrink rather than lose their end.
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Ui.sp(14)
                                elide: Text.ElideRight
                                text: Tr.t(tile.modelData.title)
                                size: 21
                                font.weight: Font.Medium
                            }
                            TovText {
                                width: parent.width
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                text: Tr.t(tile.modelData.subtitle)
                                size: 15
                                color: TovColors.key("c_8A93A0_999999")
                            }
                        }
                        SvgImage {
                            id: tileArrow
                            anchors { right: parent.right; rightMargin: Ui.w(14); verticalCenter: parent.verticalCenter }
                            width: Ui.w(16)
                            height: Ui.w(16)
                            asset: "images/arrow_forward.svg"
                        }
                    }
                }
            }
            Item { width: 1; height: Ui.h(24) }
        }
    }
}
