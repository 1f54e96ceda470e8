pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// The hub's banners: endless, turning by itself every 3 s with a 300 ms
// slide, held while the user drags it; three dots show the page.
Item {
    id: carousel

    property var banners: []

    PathView {
        id: view
        objectName: "bannerView"
        anchors.fill: parent
        clip: true
        model: carousel.banners
        pathItemCount: 3
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        highlightMoveDuration: 300
        snapMode: PathView.SnapOneItem
        path: Path {
            startX: -view.width
            startY: view.height / 2
            PathLine { x: 2 * view.width; y: view.height / 2 }
        }

        // A banner only shows: no control, and nothing for readers (its
        // pictures say what the entries below say).
        delegate: Item {
            id: slide
            required property string modelData
            required property int index
            objectName: "banner" + index
            width: view.width
            height: view.height
            Accessible.ignored: true
            AssetImage {
                anchors.fill: parent
                clip: true   // the crop stays inside its page
                sourceSize.width: Math.max(1, width)
                sourceSize.height: Math.max(1, height)
                fillMode: Image.PreserveAspectCrop
                smooth: true
                asset: slide.modelData
            }
        }
    }

    Timer {
        interval: 3000
        repeat: true
        running: !view.dragging && !view.moving && view.count > 1
        onTriggered: view.incrementCurrentIndex()
    }

    Row {
        objectName: "pagination"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Ui.h(10) }
        Repeater {
            model: 3
            Item {
                id: dot
                required property int index
                objectName: "pagination_" + index
                width: Ui.w(15)
                height: Ui.w(15)
                Rectangle {
                    anchors.centerIn: parent
                    width: Ui.w(5)
                    height: Ui.w(5)
                    radius: width / 2
                    color: dot.index === view.currentIndex ? TovColors.white : TovColors.key("c_33FFFFFF_33FFFFFF")
                }
            }
        }
    }
}
