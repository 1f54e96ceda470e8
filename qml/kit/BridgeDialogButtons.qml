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
        width: (buttons.width - buttons.spacing) / 2
        height: Ui.h(36)
        radius: Ui.r(24)
        text: buttons.rightText
        color: TovColors.key("primary")
        textColor: TovColors.key("c_FFFFFF_000000")
        onTap: buttons.answer(true)
    }
}
