import QtQuick
import Corvid.Kit
import Corvid.Services

// The generic dialog: a title, a message (or any content) and two buttons.
// Without a left action the left button closes it with false; without a
// right action the right button does nothing. A given action replaces the
// default and is called with the dialog, which it closes when it wants to.
// Enter presses the right button.
//   Dialogs.show("CustomDialog", {title: Tr.t("warning"), message: text,
//                                 rightAction: dialog => { dialog.close(); controller.remove() }})
DialogFrame {
    id: dialog

    property string title
    property string message
    property real messageSize: 15
    property int messageWeight: Font.Normal
    property color messageColor: TovColors.key("c_575C60_40FFFFFF")
    property string rightText: Tr.t("backuped")
    property string leftText: Tr.t("cancel")
    property var leftAction: null
    property var rightAction: null
    // Content in place of the message.
    property alias content: contentSlot.data
    // The control of the content that the title names (see FormLabel).
    property Item titledControl: null

    readonly property bool hasContent: contentSlot.children.length > 0

    Accessible.name: title
    enterAction: tapRight

    function tapLeft() {
        if (typeof leftAction === "function")
            leftAction(dialog) // qmllint disable type
        else
            dialog.close(false)
    }

    function tapRight() {
        if (typeof rightAction === "function")
            rightAction(dialog) // qmllint disable type
    }

    DialogCard {
        id: card
        objectName: "card"
        anchors.centerIn: parent
        width: Ui.w(300)
        topPadding: Ui.h(20)
        bottomPadding: Ui.h(20)
        sidePadding: Ui.w(20)

        FormLabel {
            objectName: "title"
            topPadding: 0
            horizontalAlignment: Text.AlignHCenter
            text: dialog.title
            control: dialog.titledControl
            size: 18
            font.weight: Font.DemiBold
            color: TovColors.key("c_000000_FFFFFF")
        }

        Item { width: 1; height: Ui.h(12) }

        TovText {
            objectName: "message"
            visible: !dialog.hasContent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: dialog.message
            size: dialog.messageSize
            font.weight: dialog.messageWeight
            color: dialog.messageColor
        }

        Item {
            id: contentSlot
            visible: dialog.hasContent
            width: parent.width
            height: childrenRect.height
        }

        Item { width: 1; height: Ui.h(20) }

        Row {
            width: parent.width
            spacing: Ui.w(12)

            Button {
                objectName: "leftButton"
                width: (parent.width - parent.spacing) / 2
                height: Ui.h(32)
                radius: Ui.r(24)
                text: dialog.leftText
                color: card.color
                borderColor: TovColors.key("c_0C71F8_40FFFFFF")
                textColor: TovColors.key("c_0C71F8_40FFFFFF")
                onTap: dialog.tapLeft()
            }

            Button {
                objectName: "rightButton"
                width: (parent.width - parent.spacing) / 2
                height: Ui.h(32)
                radius: Ui.r(24)
                text: dialog.rightText
                color: TovColors.key("primary")
                textColor: TovColors.key("c_FFFFFF_000000")
                onTap: dialog.tapRight()
            }
        }
    }
}
