import QtQuick
import Corvid.Kit

// The two buttons under a bridge dialog: the left one refuses, the right one
// agrees; each closes the dialog with its answer.
Row {
    id: buttons

    required property DialogFrame dialog
    property string leftText: Tr.t("cancel")
    property string rightText: Tr.t("ok")
    property color cardColor: TovColors.key("c_FFFFFF_1F2839")
    // Whether the agreeing button takes a press yet.
    property bool rightEnabled: true

    spacing: Ui.w(12)

    function answer(ok) {
        buttons.dialog.close(ok)
    }

    Button {
        objectName: "leftButton"
        width: (buttons.width - buttons.spacing) / 2
        height: Ui.h(36)
        radius: Ui.r(24)
        text: buttons.leftText
        color: buttons.cardColor
        borderColor: TovColors.key("c_0C71F8_40FFFFFF")
        textColor: TovColors.key("c_0C71F8_40FFFFFF")
        onTap: buttons.answer(false)
    }

    Button {
        objectName: "rightButton"
        enabled: buttons.rightEnabled
        width: (buttons.width - buttons.spacing) / 2
        height: Ui.h(36)
        radius: Ui.r(24)
        text: buttons.rightText
        color: TovColors.key("primary")
        disabledColor: TovColors.disabled
        textColor: enabled ? TovColors.key("c_FFFFFF_000000") : TovColors.disabledText
        onTap: buttons.answer(true)
    }
}
