pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletCreate
import Corvid.Services

// "/wordConfirm": the shuffled words tapped back into their order; "next"
// stores the wallet once the order is right.
FormScaffold {
    id: page

    property string routeName
    required property WordConfirmController controller

    Item {
        width: parent.width
        height: heading.implicitHeight
        FormHeading {
            id: heading
            width: parent.width - help.width - Ui.w(8)
            text: Tr.t("confirm_mnemonicword")
        }
        // Says what the words are for, and so why they are checked here.
        Tapped {
            id: help
            objectName: "helpButton"
            Accessible.name: Tr.t("what_is_mnemonic_word")
            anchors { right: parent.right; verticalCenter: heading.verticalCenter }
            width: Ui.w(28)
            height: Ui.w(28)
            onTap: Dialogs.show("WalletCommonDialog", {type: WalletCommonDialog.Warning, singleButton: true,
                                                      title: Tr.t("what_is_mnemonic_word"),
                                                      message: Tr.t("mnemonic_word_tips_one_content")})
            SvgImage { anchors.centerIn: parent; width: Ui.w(20); height: Ui.w(20); asset: "images/help.svg" }
        }
    }
    TovText {
        width: parent.width
        topPadding: Ui.h(8)
        bottomPadding: Ui.h(16)
        text: Tr.t("backup_mnemonicword_tips4")
        color: TovColors.secondaryText
        size: 15
        wrapMode: Text.Wrap
    }

    Rectangle {
        objectName: "selection"
        width: parent.width
        height: Math.max(Ui.h(239), chosen.implicitHeight + 2 * Ui.h(12))
        color: TovColors.field
        radius: Ui.r(5)
        border.width: Math.max(1, Ui.r(1))
        border.color: TovColors.line

        Flow {
            id: chosen
            objectName: "chips"
            x: Ui.w(12)
            y: Ui.h(12)
            width: parent.width - 2 * Ui.w(12)
            spacing: Ui.w(10)
            Repeater {
                model: page.controller.chips
                Rectangle {
                    id: chip
                    required property int index
                    required property string word
                    required property bool marked
                    objectName: "chip" + index   // never the word: names reach logs
                    width: chipText.implicitWidth + 2 * Ui.w(12)
                    height: Ui.h(34)
                    radius: Ui.r(5)
                    color: TovColors.mainBlue
                    TovText {
                        id: chipText
                        anchors.centerIn: parent
                        text: chip.word
                        Accessible.ignored: true   // the button's name
                        size: 16
                        color: TovColors.white
                    }
                    SvgImage {
                        visible: chip.marked
                        anchors { right: parent.right; top: parent.top; margins: -Ui.w(4) }
                        width: Ui.w(14)
                        height: Ui.w(14)
                        asset: "images/word_delete.svg"
                    }
                    // Told apart from its greyed twin below: chosen, and where.
                    PressArea {
                        anchors.fill: parent
                        name: Tr.t("mnemonic_word_chosen", [chip.word, chip.index + 1])
                        Accessible.description: chip.marked ? Tr.t("please_select_mnemonic") : ""
                        onActivated: page.controller.selectWord(chip.word)
                    }
                }
            }
        }
    }

    Item { width: 1; height: Ui.h(16) }

    Flow {
        objectName: "shuffled"
        width: parent.width
        spacing: Ui.w(10)
        Repeater {
            model: page.controller.shuffled
            Rectangle {
                id: choice
                required property int index
                required property string word
                required property bool marked
                objectName: "word" + index
                width: wordText.implicitWidth + 2 * Ui.w(12)
                height: Ui.h(34)
                radius: Ui.r(5)
                color: TovColors.key("c_FFFFFF_1F2839")
                border.width: Math.max(1, Ui.r(1))
                border.color: TovColors.line
                opacity: choice.marked ? 0.23 : 1
                TovText { id: wordText; anchors.centerIn: parent; text: choice.word; size: 16; Accessible.ignored: true }
                PressArea {
                    anchors.fill: parent
                    enabled: !choice.marked
                    name: choice.word
                    onActivated: page.controller.selectWord(choice.word)
                }
            }
        }
    }

    Item { width: 1; height: Ui.h(30) }

    TovFlatButton {
        objectName: "nextButton"
        width: parent.width
        height: Ui.h(45)
        text: Tr.t("next")
        enabled: page.controller.allCorrect
        onTap: page.controller.nextAction()
    }
}
