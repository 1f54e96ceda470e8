pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Node

// "/nodeList": the node servers in four tabs, one per kind; read-only.
TovScaffold {
    id: page

    property string routeName
    required property NodeListController controller

    title: Tr.t("node_server")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    TabController { id: tabs; length: 4 }

    TabBar {
        id: tabBar
        objectName: "tabBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Ui.h(40)
        controller: tabs
        isScrollable: true
        tabs: page.controller.tabTitles.map(key => Tr.t(key))   // qmllint disable type
        labelFontSize: 19
        unselectedLabelFontSize: 19
        labelPadding: 20
        labelColor: TovColors.text
        unselectedLabelColor: Qt.rgba(TovColors.text.r, TovColors.text.g, TovColors.text.b, 0.7)
        indicatorColor: TovColors.mainBlue
        onTap: index => page.controller.updateSelectIndex(index)
    }

    // Curved upper corners: the lower ones lie below the page's end.
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: tabBar.bottom; bottom: parent.bottom; bottomMargin: -radius }
        radius: Ui.r(15)
        color: TovColors.key("c_FFFFFF_151A26")

        Repeater {
            model: 4
            delegate: NodeServerTabView {
                required property int index
                anchors { fill: parent; bottomMargin: Ui.r(15) }
                tabIndex: index
                controller: page.controller
                visible: tabs.index === index
            }
        }
    }
}
