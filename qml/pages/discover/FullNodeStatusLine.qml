import QtQuick
import Corvid.Kit

// "State：" and what the step is at, wrapping as one text.
TovText {
    property string label: Tr.t("status")
    property string value
    // What a reader is told of the line: nothing while it has no value.
    // Made of the parts, not of `text`: that binding may not have caught up
    // with a new value yet, and the bare label would be told first.
    readonly property string heard: value === "" ? "" : label + value

    text: label + value
    size: 14
    color: TovColors.text
    wrapMode: Text.Wrap
}
