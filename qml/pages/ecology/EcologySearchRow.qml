import QtQuick
import Corvid.Kit

// The catalogue's search field: it takes no text itself, a tap opens the
// URL entry; the scan icon at its end.
Item {
    id: row

    signal searchTap()
    signal scanTap()

    height: Ui.h(41)

    Tapped {
        objectName: "searchField"
        anchors { fill: parent; leftMargin: Ui.w(15); rightMargin: Ui.w(15) }
        // Sized by the row: its content fills it.
        implicitWidth: 0
        implicitHeight: 0
        Accessible.name: Tr.t("discovery_search_hint_two")
        onTap: row.searchTap()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: TovColors.field
        }
        TovText {
            anchors { left: parent.left; leftMargin: Ui.w(16); right: scan.left; rightMargin: Ui.w(8); verticalCenter: parent.verticalCenter }
            text: "\u2315  " + Tr.t("discovery_search_hint_two")
            size: 13
            color: TovColors.hint
            elide: Text.ElideRight
        }
        PressArea {
            id: scan
            objectName: "scanButton"
            anchors { right: parent.right; rightMargin: Ui.w(10); verticalCenter: parent.verticalCenter }
            width: Ui.w(28); height: Ui.w(28)
            name: Tr.t("scan_code")
            onActivated: row.scanTap()
            SvgImage { anchors.centerIn: parent; width: Ui.w(20); height: Ui.w(20); asset: "images/scan_black.svg"; color: TovColors.icon }
        }
    }
}
