import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// About the application: logo, name and version, the change log and the
// version check, then the official web site and the community pages.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property AboutUsController controller

    title: Tr.t("about_us")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height + Ui.h(24)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: Ui.w(16)
            width: parent.width - 2 * Ui.w(16)
            spacing: Ui.h(12)

            Item { width: 1; height: Ui.h(12) }
            AssetImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Ui.w(68)
                height: Ui.w(68)
                smooth: true
                asset: "images/tovc_logo.png"
            }
            TovText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Corvid"
                size: 17
                font.weight: Font.Medium
            }
            TovText {
                objectName: "versionText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "v" + (page.controller ? page.controller.versionText : "")
                size: 17
                color: TovColors.secondaryText
            }
            Item { width: 1; height: Ui.h(8) }
            SettingCard {
                SettingRow {
                    objectName: "versionLogRow"
                    title: Tr.t("version_log")
                    onTap: page.controller.openVersionLog()
                }
                SettingRow {
                    objectName: "versionCheckRow"
                    title: Tr.t("updated_version")
                    showLine: false
                    onTap: page.controller.checkUpdate()
                }
            }
            SettingCard {
                SettingRow {
                    objectName: "websiteRow"
                    title: Tr.t("official_website")
                    linkText: page.controller ? page.controller.officialWebsiteText : ""
                    onTap: page.controller.openOfficialWebsite()
                }
                SettingRow {
                    objectName: "twitterRow"
                    title: Tr.t("twitter")
                    linkText: page.controller ? page.controller.twitterText : ""
                    onTap: page.controller.openTwitter()
                }
                SettingRow {
                    objectName: "telegramRow"
                    title: Tr.t("telegraph")
                    linkText: page.controller ? page.controller.telegramText : ""
                    onTap: page.controller.openTelegram()
                }
                SettingRow {
                    objectName: "linktreeRow"
                    title: Tr.t("link_tree")
                    linkText: page.controller ? page.controller.linktreeText : ""
                    linkIcon: "images/linktree.svg"
                    showLine: false
                    onTap: page.controller.openLinktree()
                }
            }
        }
    }
}
