pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Discover

// "/discover": the chain features behind a read-only search field and a
// banner carousel; each entry opens its screen or says why it cannot.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property DiscoverController controller

    showAppBar: false
    readerName: Tr.t("discover")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    Item {
        id: searchRow
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(15) }
        height: Ui.h(41)

        Tapped {
            id: backButton
            objectName: "hubBackButton"
            Accessible.name: Tr.t("back")
            anchors { left: parent.left; leftMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
            width: Ui.w(28)
            height: Ui.w(28)
            onTap: page.back()
            SvgImage { anchors { fill: parent; margins: Ui.w(4) } asset: "images/navi_back.svg"; color: TovColors.icon }
        }
        Tapped {
            id: searchField
            objectName: "searchField"
            anchors { left: backButton.right; leftMargin: Ui.w(7); right: scanButton.left; rightMargin: Ui.w(12)
                      top: parent.top; bottom: parent.bottom }
            onTap: page.controller.openSearch()

            TovShadowContainer {
                anchors.fill: parent
                radius: Ui.r(25)
                color: TovColors.key("c_FFFFFF_1F2839")

                SvgImage {
                    id: glass
                    anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                    width: Ui.w(16)
                    height: Ui.w(16)
                    asset: "images/search_glass.svg"
                }
                TovText {
                    anchors { left: glass.right; leftMargin: Ui.w(8); right: parent.right; rightMargin: Ui.w(12)
                              verticalCenter: parent.verticalCenter }
                    elide: Text.ElideRight
                    text: Tr.t("discovery_search_hint_two")
                    size: 14
                    color: TovColors.hint
                }
            }
        }
        Tapped {
            id: scanButton
            objectName: "scanButton"
            Accessible.name: Tr.t("scan_qr")
            anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
            width: Ui.w(16)
            height: Ui.w(16)
            onTap: page.controller.scan()
            SvgImage { anchors.fill: parent; asset: "images/scan_black.svg"; color: TovColors.icon }
        }
    }

    DiscoverCarousel {
        id: carousel
        anchors { left: parent.left; right: parent.right; top: searchRow.bottom; topMargin: Ui.h(15) }
        height: Ui.h(166)
        banners: page.controller.bannerList
    }

    ListView {
        id: entryList
        objectName: "entryList"
        anchors { left: parent.left; right: parent.right; top: carousel.bottom; bottom: parent.bottom }
        topMargin: Ui.h(5)
        bottomMargin: Ui.h(5)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller.entries

        delegate: DiscoverEntry {
            required property int index
            objectName: "entry_" + index
            width: entryList.width
            onTap: page.controller.openEntry(index)
        }
    }

    FocusFollower {
        flickable: entryList
    }
}
