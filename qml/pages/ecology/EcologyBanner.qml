import QtQuick
import Corvid.Kit

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// The banner carousel: built-in pictures that change by themselves every
// 3 s with a 300 ms eased slide, looping, until the user swipes; dots mark
// the picture shown. A tap on a picture does nothing.
Item {
    id: banner

    property var images: []
    property bool userMoved: false

    height: Ui.h(166)

    PathView {
        id: view
        objectName: "bannerView"
        anchors { fill: parent; leftMargin: Ui.w(15); rightMargin: Ui.w(15) }
        clip: true
        model: banner.images
        snapMode: PathView.SnapOneItem
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightMoveDuration: 300
        pathItemCount: 3
        onMovementStarted: banner.userMoved = true
        path: Path {
            startX: -view.width; startY: view.height / 2
            PathLine { x: 2 * view.width; y: view.height / 2 }
        }
        delegate: Rectangle {
            id: slide
            required property string modelData
            width: view.width
            height: view.height
            radius: Ui.r(15)
            clip: true
            color: TovColors.field
            SvgImage { anchors.fill: parent; asset: slide.modelData }
        }
    }

    Timer {
        interval: 3000
        repeat: true
        running: !banner.userMoved && banner.visible && banner.images.length > 1
        onTriggered: view.incrementCurrentIndex()
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Ui.h(10) }
        spacing: Ui.w(5)
        Repeater {
            model: banner.images.length
            Rectangle {
                id: dot
                required property int index
                width: Ui.w(5); height: Ui.w(5); radius: width / 2
                color: Qt.rgba(1, 1, 1, dot.index === view.currentIndex ? 1 : 0.3)
            }
        }
    }
}
