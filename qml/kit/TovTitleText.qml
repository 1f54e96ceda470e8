import QtQuick
import Corvid.Kit
import Corvid.Services

// A labelled value over a divider. With `loaded` false (a form waiting for
// its fee) the value is a shimmering bar; with autoSize a long value shrinks
// down to size 10 before it is cut.
//   TovTitleText { width: parent.width; title: Tr.t("fee"); value: controller.feeText; loaded: controller.feeLoaded }
Column {
    id: root

    property string title
    property string value
    property bool autoSize: false
    property bool loaded: true

    spacing: 0

    TovText {
        width: parent.width
        text: root.title
        size: 15
        font.weight: Font.DemiBold
        color: TovColors.key("c_000000_FFFFFF")
        elide: Text.ElideRight
    }

    Item { width: 1; height: Ui.h(15) }

    ShimmerValuePlaceholder {
        objectName: "valuePlaceholder"
        visible: !root.loaded
        width: Ui.w(140)
        height: Ui.h(23)
    }

    TovText {
        objectName: "value"
        visible: root.loaded
        width: parent.width
        text: root.value
        size: 16
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: root.autoSize ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: Ui.sp(10)
    }

    Item { width: 1; height: Ui.h(10) }

    Rectangle {
        width: parent.width
        height: Math.max(1, Ui.r(0.5))
        color: TovColors.line
    }
}
