pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit

// A full-width dropdown without an underline that only lists: the closed
// button always shows `value`; choosing an item closes the menu and
// changes nothing.
DropDownButtonWidget {
    id: root

    property string value
    property real fontSize: 16   // design units, of the items and the value

    itemFontSize: fontSize
    title: value
    implicitWidth: Ui.w(345)

    TovText {
        objectName: "dropdownValue"
        anchors { left: parent.left; leftMargin: Ui.w(10); right: arrow.left; rightMargin: Ui.w(6); verticalCenter: parent.verticalCenter }
        text: root.value
        size: root.fontSize
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    SvgImage {
        id: arrow
        visible: root.items.length > 0
        anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
        width: Ui.w(9)
        height: Ui.w(9)
        rotation: root.open ? 90 : -90
        asset: "images/navi_back.svg"
        color: TovColors.hint
    }
}
