pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// A page of figures on one card: a label and its value a line, the values
// shimmering until `loaded`. A row is {label: translation key, value: text,
// name: the value's objectName}. A long value is elided in its middle, or
// with `fitValues` made smaller to fit.
//   FigureListPage { title: Tr.t("total"); loaded: c.isLoaded; rows: [{label: "count", value: c.countText, name: "count"}] }
TovScaffold {
    id: page

    property var rows: []
    property bool loaded: false
    // The labels' share of a line's width.
    property real labelShare: 0.5
    property bool fitValues: false

    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    TovShadowContainer {
        objectName: "totalsCard"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15) }
        height: lines.implicitHeight + Ui.h(10)

        Column {
            id: lines
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15); topMargin: Ui.h(5) }
            Repeater {
                model: page.rows
                delegate: Item {
                    id: line
                    required property var modelData
                    required property int index
                    width: lines.width
                    height: Ui.h(54)
                    TovText {
                        id: label
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: parent.width * page.labelShare
                        text: Tr.t(line.modelData.label)
                        size: 17
                        wrapMode: Text.Wrap
                    }
                    TovText {
                        objectName: line.modelData.name
                        visible: page.loaded
                        anchors { left: label.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignRight
                        text: line.modelData.value
                        size: 17
                        color: TovColors.secondaryText
                        elide: page.fitValues ? Text.ElideNone : Text.ElideMiddle
                        fontSizeMode: page.fitValues ? Text.HorizontalFit : Text.FixedSize
                        minimumPixelSize: 10
                    }
                    ShimmerValuePlaceholder {
                        visible: !page.loaded
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: Ui.w(90)
                        height: Ui.h(20)
                    }
                    Rectangle {
                        visible: line.index < page.rows.length - 1
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: TovColors.line
                    }
                }
            }
        }
    }
}
