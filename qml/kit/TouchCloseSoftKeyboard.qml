import QtQuick
import Corvid.Kit
import Corvid.Services

// Takes the keyboard focus away from the fields of its content when the user
// taps where nothing else takes the tap (empty space, plain text). A tap on
// a button or a field is theirs alone and keeps the focus where it is.
FocusScope {
    id: scope

    default property alias content: holder.data

    // Unfocuses the current field, when one inside has the focus.
    function unfocus() {
        const focused = scope.Window.activeFocusItem
        if (!focused || focused === scope || focused === sink || !isInside(focused))
            return false
        sink.forceActiveFocus()
        return true
    }

    function isInside(item) {
        for (let it = item; it; it = it.parent) {
            if (it === holder)
                return true
        }
        return false
    }

    // Holds the focus once it is taken from a field: belongs to no field.
    Item {
        id: sink
        objectName: "focusSink"
    }

    MouseArea {
        anchors.fill: parent
        onPressed: mouse => {
            scope.unfocus()
            mouse.accepted = false
        }
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
