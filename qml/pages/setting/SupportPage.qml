import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// Help and support: e-mail support (copy the address or write to it), a
// ticket entry that is not open yet, and the privacy policy.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property SupportController controller

    title: Tr.t("help_support")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    // Each button closes the dialog before its action runs.
    function openEmailDialog() {
        TovDialogs.showTovAlertDialog(Tr.t("copy"), Tr.t("send"), page.controller.supportEmail,
                                      () => page.controller.sendEmail(), Tr.t("email_support"),
                                      {isNormalType: true, onCancel: () => page.controller.copyEmail()})
    }

    Column {
        x: Ui.w(16)
        y: Ui.h(16)
        width: parent.width - 2 * Ui.w(16)
        spacing: Ui.h(16)

        SettingCard {
            SettingRow {
                objectName: "emailRow"
                title: Tr.t("email_support")
                onTap: page.openEmailDialog()
            }
            SettingRow {
                objectName: "ticketRow"
                title: Tr.t("submit_ticket")
                showLine: false
                onTap: page.controller.submitTicket()
            }
        }
        SettingCard {
            SettingRow {
                objectName: "privacyRow"
                title: Tr.t("privacy_policy")
                showLine: false
                onTap: page.controller.openTerms()
            }
        }
    }
}
