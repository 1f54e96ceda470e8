import QtQuick
import Corvid.Kit

// "State：" and what the step is at, wrapping as one text.
TovText {
    property string label: Tr.t("status")
    property string value
    // What a reader is told of the line: nothing while it has no value.
    readonly property string heard: value === "" ? "" : text

    text: label + value
    size: 14
    color: TovColors.text
    wrapMode: Text.Wrap
}
