import QtQuick
import Corvid.Kit

// Who asks: the origin of the page (scheme, host and port), never the
// name the page gives itself.
Rectangle {
    id: line

    property string origin

    width: parent ? parent.width : 0
    height: label.implicitHeight + Ui.h(12)
    radius: Ui.r(6)
    color: TovColors.key("c_F5F7FA_101A25")

    TovText {
        id: label
        objectName: "origin"
        anchors.centerIn: parent
        width: parent.width - Ui.w(16)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAnywhere
        text: Tr.t("bridge_requested_by", [line.origin])
        size: 13
        font.weight: Font.DemiBold
        color: TovColors.key("c_000000_FFFFFF")
    }
}
