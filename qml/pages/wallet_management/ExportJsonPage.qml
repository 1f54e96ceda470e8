import QtQuick
import Corvid.Kit
import Corvid.WalletManagement

// "/exportJson": the JSON text of every wallet, to copy or save.
TovScaffold {
    id: page

    property string routeName
    required property ExportJsonController controller

    title: Tr.t("wallet_data")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    Item {
        anchors { fill: parent; margins: Ui.w(15) }

        TovText {
            id: heading
            width: parent.width
            wrapMode: Text.Wrap
            size: 14
            text: Tr.t("text_exported_you")
        }
        Rectangle {
            anchors { top: heading.bottom; topMargin: Ui.h(10); bottom: buttons.top; bottomMargin: Ui.h(15) }
            width: parent.width
            color: TovColors.field
            border.color: TovColors.line
            border.width: 1
            Flickable {
                id: textFlick
                anchors { fill: parent; margins: Ui.w(10) }
                contentHeight: exportLabel.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                TovText {
                    id: exportLabel
                    objectName: "exportText"
                    width: textFlick.width
                    wrapMode: Text.WrapAnywhere
                    size: 17
                    text: page.controller.exportText
                }
            }
        }
        Column {
            id: buttons
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: Ui.h(12)
            TovFlatButton {
                objectName: "copyButton"
                width: parent.width
                height: Ui.h(42)
                text: Tr.t("copy_content")
                onTap: page.controller.copyAction()
            }
            TovFlatButton {
                objectName: "saveButton"
                width: parent.width
                height: Ui.h(42)
                type: TovFlatButton.Border
                text: Tr.t("save_document")
                onTap: page.controller.saveAction()
            }
        }
    }
}
