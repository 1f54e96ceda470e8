import QtQuick
import Corvid.Kit
import Corvid.WalletManagement

// "/biometricPaymentSetting": the password-free payment switch of the
// selected wallet and what it means. The switch shows the stored state;
// moving it asks the controller, which flips it once the change is stored.
TovScaffold {
    id: page

    property string routeName
    readonly property BiometriPaymentController controller:
        Controllers.find("BiometriPaymentController") as BiometriPaymentController

    title: Tr.t("free_payment")
    backgroundColor: TovColors.field
    onBack: Navigator.back()

    ScrollColumn {
        sideMargin: Ui.w(15)
        topMargin: Ui.h(24)
        spacing: Ui.h(18)

        SvgImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(70)
            height: Ui.w(70)
            asset: "images/fingerprint.svg"
        }
        Rectangle {
            width: parent.width
            height: Ui.h(56)
            radius: Ui.r(10)
            color: TovColors.key("c_FFFFFF_1F2839")
            FormLabel {
                anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                width: parent.width - toggle.width - Ui.w(45)
                topPadding: 0
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
                size: 17
                text: Tr.t("fingerprint_recognition")
                control: toggle
            }
            Tapped {
                id: toggle
                objectName: "paymentSwitch"
                Accessible.name: Tr.t("fingerprint_recognition")
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: toggle.on
                readonly property bool on: page.controller ? page.controller.switchOn : false
                anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
                width: Ui.w(50)
                height: Ui.w(30)
                onTap: page.controller.changeOpenStatus()
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: toggle.on ? TovColors.mainBlue : TovColors.disabled
                    Rectangle {
                        x: toggle.on ? parent.width - width - Ui.w(3) : Ui.w(3)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.height - Ui.w(6)
                        height: width
                        radius: width / 2
                        color: TovColors.white
                        Behavior on x { NumberAnimation { duration: 150 } }
                    }
                }
            }
        }
        PaymentStatement { width: parent.width; title: Tr.t("free_payment_desc_title1"); text: Tr.t("free_payment_desc1") }
        PaymentStatement { width: parent.width; title: Tr.t("free_payment_desc_title2"); text: Tr.t("free_payment_desc2") }
        PaymentStatement { width: parent.width; title: Tr.t("free_payment_desc_title3"); text: Tr.t("free_payment_desc3") }
    }
}
