import QtQuick
import Corvid.Kit
import Corvid.Services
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

    ScanHeading {
        text: Tr.t("wallet_restore")
        onScan: page.controller.scanAction()
    }

    FormLabel { text: Tr.t(page.byWords ? "mnemonicword" : "personal_key"); control: restoreText }
    TovMultiTextField {
        id: restoreText
        objectName: "restoreField"
        readerName: Tr.t(page.byWords ? "mnemonicword" : "personal_key")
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

    FormLabel { text: Tr.t("please_input_wallet_name"); control: nameField }
    TovTextField {
        id: nameField
        objectName: "nameField"
        width: parent.width
        hintText: Tr.t("please_input_wallet_name")
        onChanged: text => page.controller.setName(text)
    }

    // A key has no passphrase: the box is offered for words only.
    SaltFields {
        boxVisible: page.byWords
        checked: page.controller.saltSelected
        mismatch: page.controller.saltMismatch
        onToggled: page.controller.changeBoxSelected()
        onSaltEdited: text => page.controller.setSalt(text)
        onRepeatEdited: text => page.controller.setSaltRepeat(text)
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
