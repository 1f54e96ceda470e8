pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// The language choice: six rows with a tick on the chosen one. From the
// welcome pages a tap switches the whole application at once and "Save"
// leads on; from the settings a tap moves the tick and "Save" applies it.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property LanguageSettingController controller

    readonly property var ticks: controller ? [controller.isFollowSystem, controller.isEnglish,
                                               controller.isSimplifiedChinese, controller.isTraditionalChinese,
                                               controller.isJapanese, controller.isKorean] : []

    title: Tr.t("international_language")
    // The keyboard starts on the language chosen now.
    entryControl: languages.count > 0 ? languages.itemAt(Math.max(0, page.ticks.indexOf(true))) : null
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    actions: [
        Tapped {
            objectName: "saveButton"
            onTap: page.controller.saveAction()

            TovText {
                text: Tr.t("save_qr")
                size: 16
                color: TovColors.mainBlue
                font.weight: Font.Medium
            }
        }
    ]

    TovShadowContainer {
        id: card
        x: Ui.w(16)
        y: Ui.h(16)
        width: parent.width - 2 * Ui.w(16)
        height: rows.height

        Column {
            id: rows
            width: parent.width

            Repeater {
                id: languages
                model: page.controller ? page.controller.rowTexts : []

                Tapped {
                    id: row

                    required property int index
                    required property string modelData

                    objectName: "languageRow" + row.index
                    width: rows.width
                    height: Ui.h(56)
                    checkable: true
                    checked: page.ticks[row.index] === true
                    Accessible.role: Accessible.RadioButton
                    onTap: page.controller.switchLanguage(row.index)

                    Item {
                        width: rows.width
                        height: Ui.h(56)

                        TovText {
                            objectName: "languageText" + row.index
                            anchors { left: parent.left; leftMargin: Ui.w(16); right: tick.left; rightMargin: Ui.w(8)
                                      verticalCenter: parent.verticalCenter }
                            elide: Text.ElideRight
                            // Only the first row is translated; the others name their language.
                            text: row.index === 0 ? Tr.t(row.modelData) : row.modelData
                            size: 17
                        }
                        SvgImage {
                            id: tick
                            objectName: "tick" + row.index
                            anchors { right: parent.right; rightMargin: Ui.w(16); verticalCenter: parent.verticalCenter }
                            width: Ui.w(22)
                            height: Ui.w(22)
                            asset: "images/tick_selected.svg"
                            opacity: page.ticks[row.index] ? 1 : 0
                        }
                        Rectangle {
                            visible: row.index < 5
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                                      leftMargin: Ui.w(16); rightMargin: Ui.w(16) }
                            height: 1
                            color: TovColors.key("c_EEF0F3_1F2839")
                        }
                    }
                }
            }
        }
    }
}
