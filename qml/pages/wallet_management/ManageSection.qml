import QtQuick
import Corvid.Kit

// A white rounded card holding rows one under the other.
Rectangle {
    default property alias rows: column.data

    height: column.implicitHeight
    radius: Ui.r(10)
    color: "#FFFFFF"

    Column {
        id: column
        width: parent.width
    }
}
