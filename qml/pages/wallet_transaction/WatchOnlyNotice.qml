import QtQuick
import Corvid.Kit

// What a signing page shows a watch wallet instead of its form: there is
// no key to sign with, so nothing typed could ever be sent.
TovText {
    objectName: "watchOnlyNotice"
    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(20); topMargin: Ui.h(60) }
    horizontalAlignment: Text.AlignHCenter
    text: Tr.t("watch_wallet_cannot_sign")
    size: 15
    color: TovColors.secondaryText
    wrapMode: Text.Wrap
}
