import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.WalletCreate
import Corvid.WalletImport

// "/walletImport": the words (and salt value) or the private key of an
// existing wallet, and its name.
FormScaffold {
    id: page

    property string routeName
    // Its route leaves the lookup to the page, so it is not handed in.
    readonly property WalletImportController controller:
        Controllers.find("WalletImportController") as WalletImportController
    readonly property bool byWords: page.controller.importType === 0

    Connections {
        target: page.controller
        function onChecksumWarning() {
            Dialogs.show("WalletCommonDialog", {
                type: WalletCommonDialog.Warning,
                title: Tr.t("warning"),
                message: Tr.t("mnemonic_checksum_warning"),
                leftText: Tr.t("cancel"),
                rightText: Tr.t("continue_restore")
            }, result => { if (result === true) page.controller.continueRestore() })
        }
        function onScanned(text) {
            restoreText.text = text
            restoreText.input.cursorPosition = text.length
        }
    }

    Item {
        width: parent.width
        height: heading.implicitHeight
        FormHeading {
            id: heading
            width: parent.width - scan.width - Ui.w(8)
            text: Tr.t("wallet_restore")
        }
        Tapped {
            id: scan
            objectName: "scanButton"
            anchors { right: parent.right; verticalCenter: heading.verticalCenter }
            width: Ui.w(28)
            height: Ui.w(28)
            onTap: page.controller.scanAction()
            SvgImage { anchors.centerIn: parent; width: Ui.w(20); height: Ui.w(20); asset: "images/scan_black.svg" }
        }
    }

    FormLabel { text: Tr.t(page.byWords ? "mnemonicword" : "personal_key") }
    TovMultiTextField {
        id: restoreText
        objectName: "restoreField"
        width: parent.width
        maxLines: 6
        boxHeight: Ui.h(128)
        fontSize: 17
        hintText: Tr.t(page.byWords ? "mnemonic_word_import_hint" : "input_plaintext_private_key")
        onChanged: text => {
            const kept = page.controller.wordsHandle(text)
            if (kept !== text) {
                restoreText.text = kept
                restoreText.input.cursorPosition = kept.length
            }
        }
    }

    FormLabel { text: Tr.t("please_input_wallet_name") }
    TovTextField {
        objectName: "nameField"
        width: parent.width
        hintText: Tr.t("please_input_wallet_name")
        onChanged: text => page.controller.setName(text)
    }

    SaltCheckRow {
        visible: page.byWords
        checked: page.controller.saltSelected
        onToggled: page.controller.changeBoxSelected()
    }

    Column {
        width: parent.width
        visible: page.controller.saltSelected
        spacing: Ui.h(4)
        // A cleared box empties both fields.
        readonly property bool open: page.controller.saltSelected
        onOpenChanged: if (!open) { salt.text = ""; saltRepeat.text = "" }

        FormLabel { text: Tr.t("set_salt_value"); topPadding: 0 }
        TovTextField {
            id: salt
            objectName: "saltField"
            width: parent.width
            showObscureToggle: true
            hintText: Tr.t("set_salt_value")
            onChanged: text => page.controller.setSalt(text)
        }
        FormLabel { text: Tr.t("repeat_salt_value") }
        TovTextField {
            id: saltRepeat
            objectName: "saltRepeatField"
            width: parent.width
            showObscureToggle: true
            hintText: Tr.t("repeat_salt_value")
            onChanged: text => page.controller.setSaltRepeat(text)
        }
        FormNote {
            visible: page.controller.saltMismatch
            text: Tr.t("passwords_inconsistent")
        }
    }

    Item { width: 1; height: Ui.h(30) }

    TovFlatButton {
        objectName: "nextButton"
        width: parent.width
        height: Ui.h(45)
        text: Tr.t("next_step")
        enabled: page.controller.nextEnabled
        onTap: page.controller.nextAction()
    }
}
