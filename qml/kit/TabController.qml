import QtQuick
import Corvid.Kit
import Corvid.Services

// The selected tab of a tabbed screen, shared by its tab bar and its pages.
// `value` is the fractional tab position: animateTo() moves it to the new
// index, and a page view being swiped sets it with swipeTo().
//   TabController { id: tabs; length: 3 }
//   TabBar { controller: tabs; ... }
QtObject {
    id: controller

    property int length: 0
    property int index: 0
    property int previousIndex: 0
    property real value: 0
    property int duration: 300
    readonly property bool indexIsChanging: animation.running

    // Moves to tab `target` with an animation; the index changes at once.
    function animateTo(target) {
        if (target < 0 || target >= length || target === index)
            return
        previousIndex = index
        index = target
        animation.stop()
        animation.from = value
        animation.to = target
        animation.start()
    }

    // A page view being dragged: the position follows the drag, and the
    // index becomes the page the position settles nearest to.
    function swipeTo(position) {
        if (animation.running)
            return
        value = Math.max(0, Math.min(length - 1, position))
        const nearest = Math.round(value)
        if (Math.abs(value - nearest) < 1e-6 && nearest !== index) {
            previousIndex = index
            index = nearest
        }
    }

    property NumberAnimation animation: NumberAnimation {
        target: controller
        property: "value"
        duration: controller.duration
        easing.type: Easing.InOutQuad
    }
}
