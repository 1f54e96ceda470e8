import QtQuick
import Corvid.Kit

// The head of a catalogue section: an icon, a title and, when wanted,
// "more" with a chevron.
Item {
    id: head

    property string icon
    property string title
    property bool showMore: false

    signal moreTap()

    height: Ui.h(44)

    SvgImage {
        id: picture
        visible: head.icon !== ""
        anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
        width: head.icon !== "" ? Ui.w(18) : 0
        height: Ui.w(18)
        asset: head.icon
    }
    TovText {
        anchors {
            left: picture.right; leftMargin: head.icon !== "" ? Ui.w(6) : 0; right: more.left; rightMargin: Ui.w(8)
            verticalCenter: parent.verticalCenter
        }
        text: head.title
        size: 16
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        elide: Text.ElideRight
    }
    Tapped {
        id: more
        objectName: "moreButton"
        visible: head.showMore
        anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
        width: head.showMore ? moreText.implicitWidth + Ui.w(16) : 0
        height: Ui.h(30)
        onTap: head.moreTap()
        TovText {
            id: moreText
            anchors.verticalCenter: parent.verticalCenter
            text: Tr.t("more") + " \u203A"
            size: 13
            color: TovColors.hint
        }
    }
}
