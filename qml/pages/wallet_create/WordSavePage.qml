pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletCreate
import Corvid.Services

// "/wordSave": the words, numbered, to be written down by hand.
FormScaffold {
    id: page

    property string routeName
    required property WordSaveController controller

    FormHeading { text: Tr.t(page.controller.isFromBackup ? "view_mnemonicword" : "backup_mnemonicword") }
    TovText {
        width: parent.width
        topPadding: Ui.h(8)
        bottomPadding: Ui.h(16)
        text: Tr.t("backup_mnemonicword_tips1")
        color: TovColors.secondaryText
        size: 15
        wrapMode: Text.Wrap
    }

    Flow {
        id: words
        objectName: "words"
        width: parent.width
        spacing: Ui.w(10)
        // A list to a reader, its words one item each, in order: only this
        // page names them, one word to a name.
        Accessible.role: Accessible.List
        Accessible.name: Tr.t("mnemonicword")
        Repeater {
            model: page.controller.words
            WordChip {}
        }
    }

    Item { width: 1; height: Ui.h(16) }

    Repeater {
        model: ["backup_mnemonicword_tips2", "backup_mnemonicword_tips3"]
        Row {
            id: tip
            required property string modelData
            width: parent.width
            spacing: Ui.w(8)
            TovText { id: bullet; text: "\u2022"; size: 15; color: TovColors.secondaryText; Accessible.ignored: true }
            TovText {
                width: parent.width - bullet.width - parent.spacing
                text: Tr.t(tip.modelData)
                size: 15
                color: TovColors.secondaryText
                wrapMode: Text.Wrap
            }
        }
    }

    Item { width: 1; height: Ui.h(30) }

    TovFlatButton {
        objectName: "backupedButton"
        width: parent.width
        height: Ui.h(45)
        text: Tr.t("backuped")
        onTap: page.controller.backupedAction()
    }
    Item { width: 1; height: Ui.h(8) }
    TovFlatButton {
        objectName: "qrButton"
        width: parent.width
        height: Ui.h(45)
        type: TovFlatButton.Border
        text: Tr.t("show_qrcode")
        onTap: Dialogs.show("WalletQrDialog", {address: page.controller.qrText(), title: Tr.t("mnemonicword"),
                                               warning: Tr.t("backup_mnemonicword_tips2")})
    }
}
