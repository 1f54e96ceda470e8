pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// One network: its icon, name and (built-in ones) description, and the
// "View" or "Modify" button; the active network's card is framed.
Rectangle {
    id: card

    required property int index
    required property string titleKey
    required property string nameText
    required property string descriptionKey
    required property string buttonKey
    required property bool isActive

    signal switchTapped(int row)
    signal openTapped(int row)

    objectName: "networkCard" + index
    height: Ui.h(64)
    radius: Ui.r(8)
    color: TovColors.key("c_FFFFFF_1F2839")
    border.width: isActive ? Ui.r(2) : 0
    border.color: TovColors.key("c_0C71F8_00FD82")

    Tapped {
        objectName: "switchArea"
        Accessible.name: card.titleKey !== "" ? Tr.t(card.titleKey) : card.nameText
        Accessible.role: Accessible.RadioButton
        // The line under the name, heard with the choice rather than apart.
        Accessible.description: card.descriptionKey !== "" ? Tr.t(card.descriptionKey) : ""
        checkable: true
        checked: card.isActive
        anchors.fill: parent
        onTap: card.switchTapped(card.index)
    }

    SvgImage {
        id: globe
        anchors { left: parent.left; leftMargin: Ui.w(14); verticalCenter: parent.verticalCenter }
        width: Ui.w(20)
        height: Ui.w(20)
        asset: "images/network.svg"
    }

    Column {
        anchors { left: globe.right; leftMargin: Ui.w(10); right: button.left; rightMargin: Ui.w(10)
                  verticalCenter: parent.verticalCenter }
        spacing: Ui.h(2)

        TovText {
            objectName: "networkName"
            width: parent.width
            elide: Text.ElideRight
            text: card.titleKey !== "" ? Tr.t(card.titleKey) : card.nameText
            Accessible.ignored: true   // the choice's name
            size: 15
            font.weight: Font.Medium
        }
        TovText {
            visible: card.descriptionKey !== ""
            width: parent.width
            elide: Text.ElideRight
            text: visible ? Tr.t(card.descriptionKey) : ""
            Accessible.ignored: true   // the choice's description
            size: 11
            color: TovColors.hint
        }
    }

    Button {
        id: button
        objectName: "openButton"
        anchors { right: parent.right; rightMargin: Ui.w(12); verticalCenter: parent.verticalCenter }
        height: Ui.h(28)
        radius: Ui.r(14)
        color: TovColors.mainBlue
        textColor: TovColors.white
        fontSize: 12
        text: Tr.t(card.buttonKey)
        // Every card has one: readers hear whose it is.
        Accessible.name: text + ", " + (card.titleKey !== "" ? Tr.t(card.titleKey) : card.nameText)
        onTap: card.openTapped(card.index)
    }
}
