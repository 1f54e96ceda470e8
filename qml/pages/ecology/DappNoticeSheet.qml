import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Ecology

// What the user reads before an explore DApp opens: who provides it, what
// it does, its category, the risk box and the no-more-reminders box.
// The sheet holds the DApp as it was tapped and acts on it, whatever a
// catalogue load does to the lists meanwhile. "get_into" asks the
// controller, which closes the sheet when it opens.
DialogFrame {
    id: sheet

    required property WalletEcologyController controller
    required property noticeDapp dapp
    readonly property bool starred: sheet.controller.favIdList.indexOf(sheet.dapp.idText) >= 0 // qmllint disable type

    barrierDismissible: true
    bottomSheet: true
    Accessible.name: sheet.dapp.name

    // The sheet's two tick boxes: smaller than a form's, in the text colour.
    component NoticeCheckRow: CheckRow {
        implicitHeight: Ui.h(32)
        boxSize: Ui.w(16)
        tickSize: 11
        labelSize: 13
        labelColor: TovColors.text
    }

    Connections {
        target: sheet.controller
        function onNoticeSheetClosed() { sheet.close(undefined) }
    }

    Rectangle {
        objectName: "noticeSheet"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.min(content.height + Ui.h(40), sheet.height * 0.85)
        radius: Ui.r(16)
        color: TovColors.key("c_FFFFFF_151A26")
        MouseArea { anchors.fill: parent }

        Flickable {
            anchors { fill: parent; margins: Ui.w(20) }
            contentHeight: content.height
            clip: true
            Column {
                id: content
                width: parent.width
                spacing: Ui.h(14)

                Item {
                    width: parent.width
                    // The name over the provider line, both whole.
                    height: Math.max(Ui.w(35), nameText.implicitHeight + providerText.implicitHeight)
                    DappIcon {
                        id: icon
                        width: Ui.w(35); height: Ui.w(35)
                        iconUrl: sheet.dapp.iconUrl
                    }
                    TovText {
                        id: nameText
                        anchors { left: icon.right; leftMargin: Ui.w(10); right: star.left; top: parent.top }
                        text: sheet.dapp.name
                        size: 15
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                    }
                    TovText {
                        id: providerText
                        objectName: "providerLine"
                        anchors { left: icon.right; leftMargin: Ui.w(10); right: parent.right; bottom: parent.bottom }
                        text: Tr.t("service_by") + " " + sheet.dapp.provider + " " + Tr.t("provide")
                        size: 11
                        color: TovColors.hint
                        elide: Text.ElideRight
                    }
                    PressArea {
                        id: star
                        objectName: "noticeStar"
                        anchors { right: parent.right; top: parent.top }
                        width: Ui.w(22); height: Ui.w(22)
                        name: Tr.t("collection")
                        checkable: true
                        checked: sheet.starred
                        onActivated: sheet.controller.favAction(sheet.dapp)
                        SvgImage {
                            anchors.centerIn: parent
                            width: Ui.w(15); height: Ui.w(15)
                            asset: sheet.starred ? "images/ecology/ecology_fav.svg" : "images/ecology/ecology_unfav.svg"
                        }
                    }
                }
                TovText {
                    width: parent.width
                    text: sheet.dapp.descText
                    size: 13
                    wrapMode: Text.Wrap
                }
                TovText { text: Tr.t("category"); size: 13; color: TovColors.hint }
                Rectangle {
                    width: chip.implicitWidth + Ui.w(20)
                    height: Ui.h(26)
                    radius: Ui.r(4)
                    color: TovColors.key("c_30304B_3A4254")
                    TovText { id: chip; anchors.centerIn: parent; text: sheet.dapp.categoryName; size: 12; color: TovColors.white }
                }
                // The statement's link follows the tick box's label, or
                // takes the next line when both do not fit one.
                Flow {
                    width: parent.width
                    NoticeCheckRow {
                        id: riskBox
                        objectName: "riskBox"
                        // As wide as its label, measured in its own font.
                        width: Math.min(implicitWidth, parent.width)
                        label: Tr.t("read_agree")
                        checked: sheet.controller.isAgreeRisk
                        onToggled: sheet.controller.flipAgreeRisk()
                    }
                    Tapped {
                        id: riskLink
                        objectName: "riskLink"
                        width: Math.min(linkText.implicitWidth, parent.width)
                        height: riskBox.height
                        onTap: Dialogs.open(riskSheet, {controller: sheet.controller})
                        TovText {
                            id: linkText
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            text: "\u300A" + Tr.t("risk_statement") + "\u300B"
                            size: 13
                            color: TovColors.mainBlue
                            elide: Text.ElideRight
                        }
                    }
                }
                NoticeCheckRow {
                    objectName: "noMoreBox"
                    width: parent.width
                    label: Tr.t("no_more_reminders")
                    checked: sheet.controller.isNoMoreNotice
                    onToggled: sheet.controller.setDappNoNoticeAction()
                }
                TovFlatButton {
                    objectName: "enterButton"
                    width: parent.width
                    height: Ui.h(44)
                    text: Tr.t("get_into") + sheet.dapp.name
                    onTap: sheet.controller.enterDappAction(sheet.dapp)
                }
            }
        }
    }

    Component {
        id: riskSheet
        DappRiskSheet {}
    }
}
