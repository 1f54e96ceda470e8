import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Main

// The tab components are made by Loaders in a context of their own (Qt 6.4
// refuses bound components there), so they reach the page's ids unqualified.
// qmllint disable unqualified

// The main page: the selected tab above a bar of four (wallet, market,
// ecology, settings). Going back never leaves it. A tab's page is built
// when it is first shown and kept while the main page lives, as are the
// tabs' controllers.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property MainController controller

    showAppBar: false
    navigationButtonType: TovScaffold.None
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    willPop: () => false

    readonly property int selectedIndex: controller ? controller.selectedIndex : 0
    // Named by the tab shown, as the window is.
    readerName: controller ? Tr.t(controller.selectedLabelKey) : ""

    Component.onCompleted: {
        page.keepSelectedPage()
        Qt.callLater(() => { if (page.controller) page.controller.firstFrameShown() }) // qmllint disable type
    }

    Connections {
        target: page.controller
        function onNetSelectRequested() {
            Dialogs.show("SelectNetDialog", {action: () => {}})
        }
    }

    // The page of each tab once it was first shown ("" before): a tab stays
    // built when another is chosen, so it keeps its scroll places.
    property var builtPages: ["", "", "", ""]

    function keepSelectedPage() {
        if (!page.controller || !page.controller.selectedPageBuilt || page.builtPages[page.selectedIndex] !== "")
            return
        const pages = page.builtPages.slice()
        pages[page.selectedIndex] = String(page.controller.selectedPage)
        page.builtPages = pages
    }

    onSelectedIndexChanged: page.keepSelectedPage()
    onControllerChanged: page.keepSelectedPage()

    Item {
        id: tabPage
        objectName: "tabPage"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }

        Repeater {
            model: 4
            Loader {
                id: tabLoader

                required property int index
                // Untyped: the tab screens are of several types.
                readonly property var screen: item

                // The tab on show; the others are kept, hidden.
                readonly property bool chosen: tabLoader.index === page.selectedIndex

                objectName: "tabLoader" + tabLoader.index
                anchors.fill: parent
                active: page.builtPages[tabLoader.index] !== ""
                visible: tabLoader.chosen
                source: page.builtPages[tabLoader.index]
                onLoaded: {
                    if (tabLoader.screen.controller !== undefined)
                        tabLoader.screen.controller = page.controller.tabController(tabLoader.index)
                }
            }
        }

        Loader {
            anchors.fill: parent
            active: page.controller !== null && !page.controller.selectedPageBuilt
            sourceComponent: tabPlaceholder
        }
    }

    // A tab whose screen is not built yet: its name.
    Component {
        id: tabPlaceholder
        Rectangle {
            objectName: "tabPlaceholder"
            color: TovColors.key("c_F5F7FA_101A25")
            TovText {
                objectName: "tabPlaceholderTitle"
                anchors.centerIn: parent
                width: parent.width - Ui.w(48)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: page.controller ? Tr.t(page.controller.selectedLabelKey) : ""
                size: 22
                font.weight: Font.Bold
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "bottomBar"
        // From side to side of the window, also one wider than the page.
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: -Ui.sideBand; rightMargin: -Ui.sideBand }
        height: Ui.h(64)
        color: TovColors.key("c_FFFFFF_151A26")

        // The soft shadow above the bar.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.top }
            height: 6
            gradient: Gradient {
                GradientStop { position: 0; color: TovColors.transparent }
                GradientStop { position: 1; color: TovColors.key("c_0F000000_0F000000") }
            }
        }

        Row {
            anchors { fill: parent; leftMargin: Ui.sideBand; rightMargin: Ui.sideBand }

            Repeater {
                model: page.controller ? page.controller.tabs : []

                PressArea {
                    id: tabItem

                    required property int index
                    required property string labelKey
                    required property string iconPath
                    required property bool isSelected

                    objectName: "tabItem" + tabItem.index
                    width: page.width / 4
                    height: bar.height
                    name: Tr.t(tabItem.labelKey)
                    Accessible.role: Accessible.PageTab
                    Accessible.selected: tabItem.isSelected
                    onActivated: {
                        // The keyboard stays on the tab (a reader's press leaves it elsewhere,
                        // on the tab page that goes).
                        if (!tabItem.activeFocus)
                            tabItem.forceActiveFocus()
                        page.controller.selectIndex(tabItem.index)
                    }

                    readonly property bool selected: tabItem.isSelected

                    Column {
                        anchors.centerIn: parent
                        spacing: Ui.h(4)

                        SvgImage {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Ui.w(24)
                            height: Ui.w(24)
                            asset: tabItem.iconPath
                        }
                        TovText {
                            objectName: "tabLabel" + tabItem.index
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Math.min(implicitWidth, page.width / 4 - Ui.w(4))
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            text: Tr.t(tabItem.labelKey)
                            size: 11
                            color: tabItem.selected ? TovColors.mainBlue : TovColors.hint
                        }
                    }
                }
            }
        }
    }
}
