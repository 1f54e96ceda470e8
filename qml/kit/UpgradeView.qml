import QtQuick
import Corvid.Kit
import Corvid.Services

// Announces a newer version. "Upgrade" closes the dialog (unless the update
// is forced) and then runs the update action; the close picture below the
// card runs the close action (given the dialog; without one it closes). A forced update (forceUpdate 1) has no close
// picture and stays in front for good. Back and a tap beside it do nothing.
//   Dialogs.show("UpgradeView", {versionNumberDesc: record.versionNumberDesc, versionInfo: ...,
//                forceUpdate: record.forceUpdate, updateAction: ..., closeAction: ...})
DialogFrame {
    id: dialog

    property string versionNumberDesc
    property string versionInfo
    // 1: forced. Any other value, a missing one included, is optional.
    property int forceUpdate: 0
    property var updateAction: null
    property var closeAction: null
    readonly property bool forced: forceUpdate === 1

    backRefused: true

    function startDownload() {
        if (!forced)
            dialog.close(undefined)
        if (typeof updateAction === "function")
            updateAction() // qmllint disable type
    }

    Column {
        anchors.centerIn: parent
        spacing: Ui.h(17)

        Item {
            id: card
            objectName: "card"
            width: Ui.w(300)
            height: Ui.h(330)

            MouseArea { anchors.fill: parent }

            SvgImage {
                objectName: "cardBackground"
                anchors.fill: parent
                asset: "images/update_bg.svg"
            }

            Column {
                anchors { fill: parent; leftMargin: Ui.w(26); rightMargin: Ui.w(26); topMargin: Ui.h(35); bottomMargin: Ui.h(20) }

                TovText {
                    objectName: "title"
                    width: parent.width
                    text: Tr.t("new_version_found")
                    size: 24
                    font.weight: Font.Bold
                    color: "#FFFFFF"
                    elide: Text.ElideRight
                }
                Item { width: 1; height: Ui.h(4) }
                TovText {
                    objectName: "version"
                    width: parent.width
                    text: dialog.versionNumberDesc
                    size: 19
                    color: "#FFFFFF"
                    elide: Text.ElideRight
                }
                Item { width: 1; height: Ui.h(51) }
                Flickable {
                    objectName: "notes"
                    width: parent.width
                    height: Ui.h(108)
                    contentHeight: notes.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    TovText {
                        id: notes
                        width: parent.width
                        text: dialog.versionInfo
                        size: 15
                        wrapMode: Text.Wrap
                    }
                }
                Item { width: 1; height: Ui.h(8) }
                Button {
                    objectName: "upgradeButton"
                    width: parent.width
                    height: Ui.h(42)
                    radius: Ui.r(24)
                    color: TovColors.mainBlue
                    text: Tr.t("upgrade")
                    fontSize: 16
                    textColor: "#FFFFFF"
                    onTap: dialog.startDownload()
                }
            }
        }

        MouseArea {
            objectName: "closePicture"
            visible: !dialog.forced
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(35)
            height: Ui.w(35)
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (typeof dialog.closeAction === "function")
                    dialog.closeAction(dialog) // qmllint disable type
                else
                    dialog.close(undefined)
            }

            SvgImage {
                anchors.fill: parent
                asset: "images/ic_dialog_close.svg"
            }
        }
    }
}
