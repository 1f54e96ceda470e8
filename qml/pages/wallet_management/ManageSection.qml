import QtQuick
import Corvid.Kit

// A white rounded card holding rows one under the other.
Rectangle {
    default property alias rows: column.data

    height: column.implicitHeight
    radius: Ui.r(10)
    color: TovColors.key("c_FFFFFF_1F2839")

    Column {
        id: column
        width: parent.width
    }
}
