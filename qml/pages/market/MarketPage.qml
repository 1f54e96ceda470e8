import QtQuick
import Corvid.Kit
import Corvid.Market

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// The market tab of the main page: each coin's price in the chosen currency
// and its change on a green or red badge; pulling the list down reloads it.
// The main page hands in the controller, which lives as long as it.
Rectangle {
    id: page

    property MarkerListController controller: null

    color: TovColors.key("c_FFFFFF_151A26")

    Connections {
        target: page.controller
        function onRefreshFinished() { refresher.refreshCompleted() }
    }

    TovText {
        id: title
        objectName: "marketTitle"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Ui.h(14) }
        text: Tr.t("quotation")
        size: 18
        font.weight: Font.Medium
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: Ui.h(14) }
        height: Ui.h(36)
        MarketColumnTitle {
            anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
            text: Tr.t("currency")
            arrows: false
        }
        MarketColumnTitle {
            anchors { right: changeTitle.left; rightMargin: Ui.w(18); verticalCenter: parent.verticalCenter }
            text: Tr.t("price")
        }
        MarketColumnTitle {
            id: changeTitle
            anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
            width: Ui.w(78)
            text: Tr.t("quote_change")
        }
    }

    ListView {
        id: list
        objectName: "quoteList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: page.controller ? page.controller.priceRows : null
        delegate: Item {
            id: row
            required property int index
            required property string coinName
            required property string coinIcon
            required property string priceText
            required property string changeText
            required property bool rising
            required property bool changeKnown
            objectName: "quoteRow" + row.index
            width: list.width
            height: Ui.h(56)
            NetworkImage {
                id: icon
                anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                width: Ui.w(23); height: Ui.w(23)
                source: row.coinIcon
            }
            TovText {
                anchors { left: icon.right; leftMargin: Ui.w(8); right: price.left; rightMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
                text: row.coinName
                size: 15
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            TovText {
                id: price
                objectName: "priceText"
                anchors { right: badge.left; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, row.width * 0.4)
                horizontalAlignment: Text.AlignRight
                text: row.priceText
                size: 15
                elide: Text.ElideLeft
            }
            Rectangle {
                id: badge
                objectName: "changeBadge"
                anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                width: Ui.w(78); height: Ui.h(30)
                radius: Ui.r(4)
                color: !row.changeKnown ? TovColors.hint : row.rising ? "#2EBD85" : "#F5534B"
                TovText {
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, badge.width - Ui.w(6))
                    horizontalAlignment: Text.AlignHCenter
                    text: row.changeText
                    size: 13
                    font.weight: Font.Bold
                    color: TovColors.white
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Ui.w(15); rightMargin: Ui.w(15) }
                height: 1
                color: TovColors.line
            }
        }
    }

    TovEmptyWidget {
        objectName: "emptyView"
        visible: list.count === 0 && page.controller !== null && !page.controller.loading
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: Ui.h(80) }
    }

    RefreshHeader {
        id: refresher
        target: list
        onRefresh: page.controller.getQuoteData()
    }
}
