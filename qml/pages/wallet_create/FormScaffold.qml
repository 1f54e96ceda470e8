import QtQuick
import Corvid.Kit

// A white wallet form that scrolls: the scaffold with a back button and a
// column of content, side margins 20.
TovScaffold {
    id: page

    default property alias content: column.data
    property alias flickable: flick

    backgroundColor: "#FFFFFF"
    onBack: Navigator.back()

    body: Flickable {
        id: flick
        objectName: "formFlickable"
        anchors.fill: parent
        contentHeight: column.implicitHeight + Ui.h(40)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            x: Ui.w(20)
            y: Ui.h(10)
            width: flick.width - 2 * Ui.w(20)
            spacing: Ui.h(4)
        }
    }
}
