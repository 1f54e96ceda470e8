pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// "/messagePage": two message tabs, both empty; "read_all" closes the
// screen like the back arrow. Nothing is fetched or remembered.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})

    title: Tr.t("message_center")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()
    actions: [
        Tapped {
            objectName: "readAllButton"
            width: readAll.width + Ui.w(16)
            height: Ui.h(36)
            onTap: Navigator.back()
            // One line: a long label shrinks a little, then is cut; the
            // title takes the room beside it.
            TovText {
                id: readAll
                anchors.centerIn: parent
                width: Math.min(implicitWidth, Ui.w(120))
                horizontalAlignment: Text.AlignRight
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Ui.sp(10)
                elide: Text.ElideRight
                text: Tr.t("read_all")
                size: 13
                color: TovColors.hint
            }
        }
    ]

    TabController {
        id: tabs
        length: 2
    }

    Rectangle {
        id: strip
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Ui.h(48)
        color: TovColors.key("c_FFFFFF_151A26")
        Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: TovColors.line }
        TabBar {
            objectName: "messageTabs"
            anchors.fill: parent
            controller: tabs
            tabs: [Tr.t("transfer_notification"), Tr.t("system_message")]
            isScrollable: true
            labelColor: TovColors.text
            unselectedLabelColor: TovColors.hint
            labelFontSize: 15
            unselectedLabelFontSize: 15
            indicatorColor: TovColors.mainBlue
            onTap: index => pages.currentIndex = index
        }
    }

    ListView {
        id: pages
        objectName: "messagePages"
        anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: parent.bottom }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: 2
        onCurrentIndexChanged: tabs.animateTo(currentIndex)
        delegate: Item {
            id: messagePage
            required property int index
            objectName: "messageEmpty" + messagePage.index
            width: pages.width
            height: pages.height
            // The other tab's page shows only while swiped to: readers reach the chosen one.
            visible: ListView.isCurrentItem || pages.moving
            TovEmptyWidget {
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(120) }
            }
        }
    }
}
