import QtQuick
import Corvid.Kit

// The rows of a drop-down or popup list (MenuRow delegates), ready for the
// keyboard: it takes the focus with its menu and starts on `startIndex`
// (the row picked before), Up and Down move the current row, which holds
// the focus, so Enter or Space picks it and a reader reads it.
//   MenuList { model: names; startIndex: names.indexOf(current); name: button.name
//              delegate: MenuRow { required property string modelData; name: modelData; ... } }
ListView {
    id: list

    // -1: the first row (or the one a delegate made current).
    property int startIndex: -1
    // What readers call the list: the name of the button that opened it.
    property string name

    focus: true
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: true
    highlightMoveDuration: 0
    Accessible.role: Accessible.PopupMenu
    Accessible.name: list.name

    Component.onCompleted: {
        if (startIndex >= 0 && startIndex < count)
            currentIndex = startIndex
    }
}
