import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// The theme: light or dark, ticked; a tap restyles every open page at once
// and is kept for the next start. "Save" closes the page.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property ThemeSettingController controller

    title: Tr.t("theme_style")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    actions: [
        Tapped {
            objectName: "saveButton"
            onTap: page.controller.saveAction()

            TovText {
                text: Tr.t("save")
                size: 16
                color: TovColors.mainBlue
                font.weight: Font.Medium
            }
        }
    ]

    SettingCard {
        x: Ui.w(16)
        y: Ui.h(16)
        width: parent.width - 2 * Ui.w(16)

        SettingRow {
            objectName: "lightRow"
            title: Tr.t("light")
            showTick: true
            ticked: page.controller !== null && !page.controller.isDark
            onTap: page.controller.switchTheme(ThemeSettingController.Light)
        }
        SettingRow {
            objectName: "darkRow"
            title: Tr.t("dark")
            showTick: true
            showLine: false
            ticked: page.controller !== null && page.controller.isDark
            onTap: page.controller.switchTheme(ThemeSettingController.Dark)
        }
    }
}
