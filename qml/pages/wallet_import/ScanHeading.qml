import QtQuick
import Corvid.Kit

// A form's heading with the scan button at its end.
Item {
    id: heading

    property alias text: title.text
    signal scan()

    width: parent ? parent.width : implicitWidth
    height: title.implicitHeight

    FormHeading {
        id: title
        width: parent.width - button.width - Ui.w(8)
    }
    Tapped {
        id: button
        objectName: "scanButton"
        Accessible.name: Tr.t("scan_qr")
        anchors { right: parent.right; verticalCenter: title.verticalCenter }
        width: Ui.w(28)
        height: Ui.w(28)
        onTap: heading.scan()
        SvgImage { anchors.centerIn: parent; width: Ui.w(20); height: Ui.w(20); asset: "images/scan_black.svg"; color: TovColors.icon }
    }
}
