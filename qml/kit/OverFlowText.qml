import QtQuick
import Corvid.Kit
import Corvid.Services

// One line that keeps the start and the end of its text and puts "..." in
// the middle to fit its width (addresses, hashes, web addresses, titles).
// Without a width of its own it is as wide as the whole text. Readers get
// the whole text, a hash by its start and end.
//   OverFlowText { width: parent.width; text: address; size: 15 }
Item {
    id: root

    property string text
    property TextStyle textStyle: TovTextStyle.normal
    property alias size: label.size
    property alias color: label.color
    property alias font: label.font
    property int horizontalAlignment: Text.AlignLeft
    readonly property string shownText: label.text

    Accessible.role: Accessible.StaticText
    Accessible.name: TextTools.heard(text)

    implicitWidth: Math.ceil(full.advanceWidth) + 1
    implicitHeight: label.implicitHeight

    TextMetrics {
        id: full
        font: label.font
        text: root.text
    }

    TovText {
        id: label
        objectName: "label"
        Accessible.ignored: true
        width: root.width
        anchors.verticalCenter: parent.verticalCenter
        textStyle: root.textStyle
        horizontalAlignment: root.horizontalAlignment
        maximumLineCount: 1
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
        text: TextTools.overflowText(root.text, root.width, label.font)
    }
}
