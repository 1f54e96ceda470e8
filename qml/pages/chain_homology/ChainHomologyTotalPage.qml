pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.ChainHomology

// "/chainHomologyTotal": the consensus family's votes, locked amount and
// members, as the node writes them.
TovScaffold {
    id: page

    property string routeName
    required property ChainHomologyTotalController controller

    title: Tr.t("locked_family_total")
    backgroundColor: TovColors.key("c_F5F7FA_101A25")
    onBack: Navigator.back()

    TovShadowContainer {
        objectName: "totalsCard"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15) }
        height: rows.implicitHeight + Ui.h(10)

        Column {
            id: rows
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Ui.w(15); topMargin: Ui.h(5) }
            Repeater {
                model: [
                    {label: "locked_vote_total", value: page.controller.voteTotalText, name: "voteTotal"},
                    {label: "locked_amount_total", value: page.controller.consensusTotalText, name: "consensusTotal"},
                    {label: "locked_currency_total", value: page.controller.memberCountText, name: "memberCount"}
                ]
                delegate: Item {
                    id: line
                    required property var modelData
                    required property int index
                    width: rows.width
                    height: Ui.h(54)
                    TovText {
                        id: label
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        width: parent.width * 0.5
                        text: Tr.t(line.modelData.label)
                        size: 17
                        wrapMode: Text.Wrap
                    }
                    TovText {
                        objectName: line.modelData.name
                        visible: page.controller.isLoaded
                        anchors { left: label.right; leftMargin: Ui.w(8); right: parent.right; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignRight
                        text: line.modelData.value
                        size: 17
                        color: TovColors.secondaryText
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                    }
                    ShimmerValuePlaceholder {
                        visible: !page.controller.isLoaded
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: Ui.w(90)
                        height: Ui.h(20)
                    }
                    Rectangle {
                        visible: line.index < 2
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: TovColors.line
                    }
                }
            }
        }
    }
}
