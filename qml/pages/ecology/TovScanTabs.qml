import QtQuick
import Corvid.Kit
import Corvid.Ecology

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// The two tabs of the explorer statistics; only a tap changes the tab.
Rectangle {
    id: tabs

    required property WalletEcologyTovScanController controller
    property color selectedColor: TovColors.text
    property bool underline: false

    height: Ui.h(44)
    color: TovColors.key("c_EEF0F3_1F2839")

    Row {
        anchors.fill: parent
        Repeater {
            model: tabs.controller.tabTitles
            Tapped {
                id: tab
                required property int index
                required property string modelData
                objectName: "statTab" + tab.index
                width: tabs.width / 2
                height: tabs.height
                Accessible.role: Accessible.PageTab
                Accessible.selectable: true
                Accessible.selected: tabs.controller.selectedTab === tab.index
                onTap: tabs.controller.selectTab(tab.index)
                TovText {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, tab.width - Ui.w(8))
                    elide: Text.ElideRight
                    text: tab.modelData
                    size: 15
                    font.weight: tabs.controller.selectedTab === tab.index ? Font.Medium : Font.Normal
                    color: tabs.controller.selectedTab === tab.index ? tabs.selectedColor
                                                                     : Qt.rgba(TovColors.text.r, TovColors.text.g, TovColors.text.b, 0.3)
                }
                Rectangle {
                    visible: tabs.underline && tabs.controller.selectedTab === tab.index
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: label.width
                    height: 2
                    color: tabs.selectedColor
                }
            }
        }
    }
}
