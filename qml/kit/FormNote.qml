import QtQuick
import Corvid.Kit

// A line under a field that tells what is wrong with it, in the warning
// colour. Hidden with `shown: false`, it keeps its place, so the fields
// below stay where they are while the note comes and goes under the
// pointer; `visible: false` gives the place up.
TovText {
    property bool shown: true

    width: parent ? parent.width : implicitWidth
    size: 13
    color: TovColors.warning
    wrapMode: Text.Wrap
    topPadding: Ui.h(6)
    opacity: shown ? 1 : 0
}
