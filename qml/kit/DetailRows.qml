pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// Label and value lines of a confirmation: the label in a narrow column,
// the value right-aligned and broken anywhere, so an address takes whole
// lines. A row is {label: translation key, value: text, copy: text}; a row
// with a copy text copies it when its value is tapped.
//   DetailRows { width: parent.width; rows: [{label: "payment_address", value: a, copy: a}] }
Column {
    id: details

    property var rows: []
    property real labelWidth: Ui.w(84)
    property real gap: Ui.w(10)
    // Added to the taller side of each line.
    property real linePadding: Ui.h(8)
    // Every line as readers hear it, label and value, one after the other.
    readonly property string heard: details.rows.map(row => Tr.t("titled_text", [Tr.t(row.label), String(row.value).replace(/\n/g, " ")])).join(", ")

    Repeater {
        model: details.rows
        delegate: Item {
            id: row
            required property var modelData
            width: details.width
            height: Math.max(label.implicitHeight, value.implicitHeight) + details.linePadding
            TovText {
                id: label
                width: details.labelWidth
                text: Tr.t(row.modelData.label)
                size: 13
                color: TovColors.secondaryText
                wrapMode: Text.Wrap
            }
            TovText {
                id: value
                anchors { left: label.right; leftMargin: details.gap; right: parent.right }
                horizontalAlignment: Text.AlignRight
                text: row.modelData.value
                size: 13
                wrapMode: Text.WrapAnywhere
            }
            Tapped {
                visible: (row.modelData.copy ?? "").length > 0
                anchors.fill: value
                Accessible.name: row.modelData.value
                onTap: CommonUtils.copy(row.modelData.copy, Tr.t("copy_to_clipboard"))
            }
        }
    }
}
