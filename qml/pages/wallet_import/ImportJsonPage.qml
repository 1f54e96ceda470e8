import QtQuick
import Corvid.Kit
import Corvid.WalletImport

// "/walletImportJson": a JSON wallet export pasted into a field.
TovScaffold {
    id: page

    property string routeName
    required property ImportJsonController controller

    // The title is long in every language: two lines rather than cut.
    titleView: TovText {
        objectName: "titleText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        size: 15
        text: Tr.t("import_text_restore_wallet")
    }
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    Item {
        anchors { fill: parent; margins: Ui.w(15) }

        FormLabel {
            id: label
            topPadding: 0
            size: 14
            text: Tr.t("json_data")
            control: jsonField
        }
        TovMultiTextField {
            id: jsonField
            objectName: "jsonField"
            readerName: Tr.t("json_data")
            anchors { top: label.bottom; topMargin: Ui.h(10) }
            width: parent.width
            boxHeight: parent.height - label.height - nextButton.height - Ui.h(40)
            fontSize: 17
            hintText: Tr.t("enter_json_data")
            onChanged: text => page.controller.tfHandle(text)
        }
        TovFlatButton {
            id: nextButton
            objectName: "nextButton"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Ui.h(45)
            enabled: page.controller.nextEnabled
            text: Tr.t("next_step")
            onTap: page.controller.nextAction()
        }
    }
}
