import QtQuick
import QtQuick.Controls.Basic
import Corvid.Kit
import Corvid.Services

// Push notifications: a switch that lives only while the page is open
// (off each time it opens) and changes nothing else.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    property bool allowPush: false

    title: Tr.t("notification_center")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    SettingCard {
        x: Ui.w(16)
        y: Ui.h(16)
        width: parent.width - 2 * Ui.w(16)

        SettingRow {
            objectName: "allowPushRow"
            title: Tr.t("allow_push_notifications")
            showArrow: false
            showLine: false
            // The row is the one control: the switch only shows its state.
            Accessible.role: Accessible.CheckBox
            checkable: true
            checked: page.allowPush
            onTap: page.allowPush = !page.allowPush

            Switch {
                id: toggle
                objectName: "allowPushSwitch"
                Accessible.ignored: true
                focusPolicy: Qt.NoFocus
                checked: page.allowPush
                onToggled: page.allowPush = toggle.checked
                indicator: Rectangle {
                    implicitWidth: Ui.w(44)
                    implicitHeight: Ui.w(24)
                    radius: height / 2
                    color: toggle.checked ? TovColors.mainBlue : TovColors.controlOff
                    Rectangle {
                        x: toggle.checked ? parent.width - width - Ui.w(2) : Ui.w(2)
                        anchors.verticalCenter: parent.verticalCenter
                        width: Ui.w(20)
                        height: Ui.w(20)
                        radius: height / 2
                        color: TovColors.white
                    }
                }
            }
        }
    }
}
