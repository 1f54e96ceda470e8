pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Ecology

// The browser's "page_management" sheet: five square items in one row.
// A tap closes the sheet first, then runs the item.
BottomSheetFrame {
    id: sheet

    required property WebViewController controller

    title: Tr.t("page_management")
    cardName: "managementSheet"
    titleName: "sheetTitle"
    cardColor: TovColors.key("c_F5F7FA_101A25")
    margins: Ui.w(16)
    spacing: Ui.h(18)
    verticalPadding: Ui.h(36)

    function run(item) {
        sheet.close(undefined)
        switch (item) {
        case "change_wallet": sheet.controller.changeWallet(); break
        case "refresh": sheet.controller.refresh(); break
        case "share": sheet.controller.shareUrl(); break
        case "browser_opens": sheet.controller.launchBrowserUrl(); break
        case "copy_link": sheet.controller.copyUrl(); break
        }
    }

    Row {
        id: items
        readonly property real cell: (width - 4 * spacing) / 5
        width: parent.width
        spacing: Ui.w(8)

        Repeater {
            model: [
                {key: "change_wallet", icon: "images/web_view_switch.svg"},
                {key: "refresh", icon: "images/web_view_refresh.svg"},
                {key: "share", icon: "images/web_view_share.svg"},
                {key: "browser_opens", icon: "images/web_view_browser.svg"},
                {key: "copy_link", icon: "images/web_view_url.svg"}
            ]
            delegate: Column {
                id: cell
                required property var modelData
                width: items.cell
                spacing: Ui.h(6)

                Tapped {
                    objectName: "item_" + cell.modelData.key
                    Accessible.name: Tr.t(cell.modelData.key)
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(items.cell, Ui.w(54))
                    height: width
                    onTap: sheet.run(cell.modelData.key)

                    Rectangle {
                        anchors.fill: parent
                        radius: Ui.r(12)
                        color: "#FFFFFF"
                        SvgImage {
                            anchors.centerIn: parent
                            width: parent.width * 0.45
                            height: width
                            asset: cell.modelData.icon
                        }
                    }
                }
                TovText {
                    objectName: "label_" + cell.modelData.key
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: Tr.t(cell.modelData.key)
                    size: 11
                }
            }
        }
    }
}
