import QtQuick
import Corvid.Kit

// Keeps what holds the keyboard's focus inside a flickable in view: Tab to
// a row below the window's edge scrolls the list to it, and a text's caret
// stays on screen as it moves. A focused item taller than the view shows
// from its top.
//   ListView { id: list; ... }
//   FocusFollower { flickable: list }
Item {
    id: follower

    property Flickable flickable: null
    property real margin: Ui.h(8)
    readonly property Item focused: Window.activeFocusItem

    visible: false

    function holds(item) {
        for (let at = item; at; at = at.parent) {
            if (at === follower.flickable.contentItem)
                return true
            if (at === follower.flickable)
                return false
        }
        return false
    }

    // Scrolls the least that shows the rectangle (in the item's coordinates).
    function reveal(item, rect) {
        const f = follower.flickable
        if (!f || !item || !follower.holds(item) || f.height <= 0)
            return
        const shown = item.mapToItem(f, rect.x, rect.y, rect.width, rect.height)
        let delta = 0
        if (shown.y < 0 || shown.height > f.height)
            delta = shown.y - follower.margin
        else if (shown.y + shown.height > f.height)
            delta = shown.y + shown.height - f.height + follower.margin
        if (delta === 0)
            return
        const lowest = f.originY - f.topMargin
        const highest = Math.max(lowest, f.originY + f.contentHeight + f.bottomMargin - f.height)
        f.contentY = Math.max(lowest, Math.min(highest, f.contentY + delta))
    }

    function revealFocused() {
        const item = follower.focused
        if (!item)
            return
        // A text input's caret, read by name: the item may be of any type.
        const caret = item.cursorRectangle // qmllint disable type
        if (caret !== undefined && item.height > follower.flickable.height / 2)
            follower.reveal(item, caret)
        else
            follower.reveal(item, Qt.rect(0, 0, item.width, item.height))
    }

    onFocusedChanged: follower.revealFocused()

    Connections {
        target: follower.focused
        ignoreUnknownSignals: true
        function onCursorRectangleChanged() { follower.revealFocused() }
    }
}
