import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// The settings tab of the main page (also "/settingHome"): the selected
// wallet's name and address over a header picture, and two cards of rows.
// The main page hands in the controller, which lives as long as it.
Rectangle {
    id: page

    property string routeName
    property var routeArguments: ({})
    property MineController controller: null

    color: TovColors.key("c_F5F7FA_101A25")

    // On a window wider than the page the grey and the header picture
    // still reach the window's sides.
    Rectangle {
        anchors { fill: parent; leftMargin: -Ui.sideBand; rightMargin: -Ui.sideBand }
        color: page.color
    }

    // The header picture holds the app bar and the header; the cards
    // begin where it ends.
    AssetImage {
        id: headerPicture
        objectName: "headerPicture"
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: -Ui.sideBand; rightMargin: -Ui.sideBand }
        height: Ui.h(135)
        fillMode: Image.Stretch
        smooth: true
        asset: "images/settings_background.png"

        // The transparent app bar: only the message icon.
        Tapped {
            objectName: "messageButton"
            Accessible.name: Tr.t("message_center")
            anchors { right: parent.right; rightMargin: Ui.sideBand + Ui.w(16); top: parent.top; topMargin: Ui.h(18) }
            width: Ui.w(36)
            height: Ui.w(36)
            onTap: page.controller.openMessages()

            Item {
                width: Ui.w(36)
                height: Ui.w(36)
                SvgImage {
                    anchors.centerIn: parent
                    width: Ui.w(18)
                    height: Ui.w(21)
                    asset: "images/settings_message.svg"
                }
            }
        }

        // The header: avatar, wallet name, address with its copy mark.
        Row {
            id: header
            x: Ui.sideBand + Ui.w(15)
            y: Ui.h(60)
            spacing: Ui.w(12)

            SvgImage {
                width: Ui.w(50)
                height: Ui.w(50)
                asset: "images/avatar_default.svg"
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: Ui.h(4)

                Tapped {
                    objectName: "nameButton"
                    onTap: page.controller.copyName()

                    TovText {
                        objectName: "walletName"
                        width: Math.min(implicitWidth, page.width * 0.7)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: page.controller ? page.controller.currentWalletName : ""
                        size: 18
                        color: TovColors.white
                    }
                }
                Tapped {
                    id: addressButton
                    objectName: "addressButton"
                    // An imported wallet's address shows once its unlock proved it.
                    readonly property bool shown: page.controller ? page.controller.addressShown : true
                    onTap: shown ? page.controller.copyAddress() : page.controller.unlockAddress()

                    Row {
                        spacing: Ui.w(6)
                        OverFlowText {
                            objectName: "walletAddress"
                            width: Math.min(implicitWidth, addressButton.shown ? Ui.w(155) : page.width * 0.7)
                            text: addressButton.shown ? (page.controller ? page.controller.currentWalletAddress : "")
                                                      : Tr.t("unlock_to_show_address")
                            size: 14
                            color: TovColors.white
                        }
                        SvgImage {
                            visible: addressButton.shown
                            anchors.verticalCenter: parent.verticalCenter
                            width: Ui.w(14)
                            height: Ui.w(14)
                            asset: "images/copy.svg"
                        }
                    }
                }
            }
        }
    }

    Flickable {
        objectName: "settingScroller"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(135); bottom: parent.bottom }
        contentWidth: width
        contentHeight: cards.height + Ui.h(20)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: cards
            x: Ui.w(16)
            y: Ui.h(4)
            width: parent.width - 2 * Ui.w(16)
            spacing: Ui.h(20)

            SettingCard {
                SettingRow {
                    objectName: "manageWalletsRow"
                    icon: "images/settings_wallet.svg"
                    iconSize: Ui.w(21)
                    title: Tr.t("wallet_manage")
                    onTap: page.controller.manageWallets()
                }
                SettingRow {
                    objectName: "addressBookRow"
                    icon: "images/settings_book.svg"
                    iconSize: Ui.w(21)
                    title: Tr.t("address_book")
                    onTap: page.controller.openAddressBook()
                }
                SettingRow {
                    objectName: "inviteRow"
                    icon: "images/settings_share.png"
                    iconSize: Ui.w(21)
                    title: Tr.t("invite_friends")
                    showLine: false
                    onTap: page.controller.inviteFriends()
                }
            }
            SettingCard {
                SettingRow {
                    objectName: "generalSettingRow"
                    icon: "images/settings_set.svg"
                    title: Tr.t("general_setting")
                    onTap: page.controller.openGeneralSetting()
                }
                SettingRow {
                    objectName: "supportRow"
                    icon: "images/settings_help.svg"
                    title: Tr.t("help_support")
                    onTap: page.controller.openSupport()
                }
                SettingRow {
                    objectName: "aboutRow"
                    icon: "images/settings_warning.svg"
                    title: Tr.t("about_us")
                    showLine: false
                    onTap: page.controller.openAbout()
                }
            }
        }
    }
}
