import QtQuick
import Corvid.Kit

// The head of every full-node step: "Step n/5: name" (with a tick once the
// step is done), a line, and what the step asks of the user.
Rectangle {
    id: banner

    property int step: 1
    property string stepName
    property string description
    property bool ticked: false
    // What readers and the window call the step's page.
    readonly property string pageName: Tr.t("full_node_step_page", [String(banner.step), banner.stepName])

    implicitHeight: column.implicitHeight + 2 * Ui.h(12)
    radius: Ui.r(8)
    color: TovColors.key("c_F0F5FE_151A26")

    Column {
        id: column
        x: Ui.w(12)
        y: Ui.h(12)
        width: banner.width - 2 * Ui.w(12)
        spacing: Ui.h(8)

        Item {
            width: parent.width
            height: Math.max(heading.implicitHeight, tick.height)

            TovText {
                id: heading
                objectName: "stepHeading"
                anchors { left: parent.left; right: tick.visible ? tick.left : parent.right; rightMargin: Ui.w(6) }
                text: Tr.t("apply_full_node_step", [String(banner.step), banner.stepName])
                textStyle: TovTextStyle.b1
                color: TovColors.text
                wrapMode: Text.Wrap
            }
            SvgImage {
                id: tick
                objectName: "stepTick"
                anchors { right: parent.right; verticalCenter: heading.verticalCenter }
                visible: banner.ticked
                width: Ui.w(18)
                height: width
                asset: "images/tick_selected.svg"
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: TovColors.line
        }

        TovText {
            objectName: "stepDescription"
            width: parent.width
            text: banner.description
            size: 13
            color: TovColors.secondaryText
            wrapMode: Text.Wrap
        }
    }
}
