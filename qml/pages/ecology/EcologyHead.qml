import QtQuick
import Corvid.Kit
import Corvid.Ecology

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// The head of every catalogue tab: banners, the top tabs with the add icon,
// then the selected tab's own head (hot grid, category tabs, recents).
Column {
    id: head

    required property WalletEcologyController controller
    readonly property int tab: head.controller ? head.controller.solidTopIndex : 0

    // A top tab was chosen from the keyboard: another list, with a head of
    // its own, shows now, and its tab should take the focus.
    signal tabChosenByKey(int index)

    function focusTab(index) {
        const tab = topTabs.itemAt(index)
        if (tab)
            tab.forceActiveFocus(Qt.TabFocusReason)
    }

    EcologyBanner {
        width: head.width
        images: head.controller ? head.controller.bannerImages : []
    }

    Item {
        width: head.width
        height: Ui.h(50)
        Row {
            anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
            spacing: Ui.w(20)
            Repeater {
                id: topTabs
                model: ["hot", "explore", "my"]
                Tapped {
                    id: topTab
                    required property int index
                    required property string modelData
                    objectName: "topTab" + topTab.index
                    width: label.implicitWidth
                    height: Ui.h(36)
                    Accessible.role: Accessible.PageTab
                    Accessible.selectable: true
                    Accessible.selected: head.tab === topTab.index
                    onTap: {
                        const byKey = topTab.activeFocus
                        head.controller.updateSolidTopIndex(topTab.index)
                        if (byKey)
                            head.tabChosenByKey(topTab.index)
                    }
                    TovText {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        text: Tr.t(topTab.modelData)
                        size: head.tab === topTab.index ? 18 : 15
                        font.weight: head.tab === topTab.index ? Font.Bold : Font.Normal
                        color: head.tab === topTab.index ? TovColors.text : TovColors.hint
                    }
                }
            }
        }
        PressArea {
            objectName: "applyButton"
            anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
            width: Ui.w(28); height: Ui.w(28)
            name: Tr.t("apply_admission")
            onActivated: head.controller.openApplyAdmission()
            SvgImage { anchors.centerIn: parent; width: Ui.w(22); height: Ui.w(22); asset: "images/ecology/ecology_title_add.svg"; color: TovColors.icon }
        }
    }

    Loader {
        width: head.width
        sourceComponent: head.tab === 0 ? hotHead : head.tab === 1 ? exploreHead : mineHead
    }

    Component {
        id: hotHead
        EcologyHotGrid { controller: head.controller }
    }
    Component {
        id: exploreHead
        Item {
            height: head.controller.exploreTitles.length > 0 ? Ui.h(44) : 0
            TabController {
                id: categories
                length: head.controller.exploreTitles.length
                index: head.controller.selectIndex
            }
            TabBar {
                objectName: "categoryTabs"
                anchors.fill: parent
                visible: head.controller.exploreTitles.length > 0
                controller: categories
                tabs: head.controller.exploreTitles
                isScrollable: true
                labelColor: TovColors.text
                unselectedLabelColor: Qt.rgba(TovColors.text.r, TovColors.text.g, TovColors.text.b, 0.6)
                labelWeight: Font.Medium
                labelFontSize: 15
                unselectedLabelFontSize: 15
                indicatorColor: TovColors.text
                onTap: index => head.controller.updateSelectIndex(index)
            }
        }
    }
    Component {
        id: mineHead
        EcologyRecentStrip { controller: head.controller }
    }
}
