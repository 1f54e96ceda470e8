import QtQuick
import Corvid.Kit
import Corvid.Services

// The white card with a soft shadow.
//   TovShadowContainer { width: parent.width; height: Ui.h(80); TovText { ... } }
Item {
    id: box

    default property alias content: card.data
    property real radius: Ui.r(8)
    property color color: TovColors.key("c_FFFFFF_1F2839")
    property bool shadowVisible: true
    property alias shadowColor: shade.color

    SoftShadow {
        id: shade
        anchors.fill: parent
        visible: box.shadowVisible
        radius: box.radius
        blur: 10
        offsetY: 2
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: box.radius
        color: box.color
    }
}
