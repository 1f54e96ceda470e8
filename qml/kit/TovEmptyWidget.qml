import QtQuick
import Corvid.Kit
import Corvid.Services

// The empty state of a list: a picture and "EMPTY".
//   TovEmptyWidget { anchors.fill: parent; hideText: false }
Item {
    id: empty

    property real topSpace: 0
    property bool hideText: false

    implicitWidth: Ui.w(375)
    // The share of the height above the picture is not part of the natural
    // height, so a view of natural height has no binding loop.
    implicitHeight: empty.topSpace + picture.height + (empty.hideText ? 0 : Ui.h(29) + emptyText.implicitHeight)

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 0

        Item { width: 1; height: empty.topSpace }
        Item { width: 1; height: empty.height * 0.23 }

        SvgImage {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(232)
            height: Ui.w(146)
            asset: "images/empty_bg.svg"
        }

        Item { width: 1; height: Ui.h(29); visible: !empty.hideText }

        TovText {
            id: emptyText
            objectName: "emptyText"
            visible: !empty.hideText
            anchors.horizontalCenter: parent.horizontalCenter
            text: Tr.t("no_data")
            color: TovColors.hint
        }
    }
}
