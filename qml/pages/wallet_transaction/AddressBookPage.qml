pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletTransaction

// "/addressBook": the stored addresses, newest first. Picking (the send
// page's button) hands a tapped address back; managing (the settings)
// offers copy and edit. With a mouse, a right click offers an entry's copy
// and edit in both modes; with the keyboard, the arrows move between the
// entries, Enter taps one and the menu key offers its actions.
TovScaffold {
    id: page

    property string routeName
    readonly property AddressBookController controller:
        Controllers.find("AddressBookController") as AddressBookController

    title: Tr.t("address_book")
    onBack: Navigator.back()
    actions: [
        Tapped {
            objectName: "addButton"
            Accessible.name: Tr.t("add_new_contacts")
            width: Ui.w(28)
            height: Ui.w(28)
            onTap: page.controller.addAction()
            SvgImage { anchors.centerIn: parent; width: Ui.w(22); height: Ui.w(22); asset: "images/add_new.svg"; color: TovColors.icon }
        }
    ]

    function tapEntry(row) {
        if (!page.controller.fromMine) {
            page.controller.pickEntry(row)
            return
        }
        showActions(row)
    }

    function showActions(row) {
        if (row < 0 || row >= page.controller.entryCount)
            return
        TovDialogs.showModelBottomSheet([Tr.t("copy_address"), Tr.t("edit")], index => {
            if (index === 0)
                page.controller.copyAddress(row)
            else if (index === 1)
                page.controller.editEntry(row)
        })
    }

    TovEmptyWidget {
        objectName: "emptyView"
        visible: page.controller.entryCount === 0
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Ui.h(812) / 5 }
    }

    ListView {
        id: list
        objectName: "addressList"
        anchors.fill: parent
        visible: page.controller.entryCount > 0
        clip: true
        topMargin: Ui.h(12)
        bottomMargin: Ui.h(12)
        spacing: Ui.h(12)
        model: page.controller.addressList
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        keyNavigationEnabled: true
        currentIndex: -1
        highlightFollowsCurrentItem: false

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Down || event.key === Qt.Key_Up) {
                if (list.currentIndex < 0) {
                    list.currentIndex = 0
                    event.accepted = true
                }
            } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                if (list.currentIndex >= 0)
                    page.tapEntry(list.currentIndex)
                event.accepted = true
            } else if (event.key === Qt.Key_Menu) {
                page.showActions(list.currentIndex)
                event.accepted = true
            }
        }

        delegate: Tapped {
            id: card
            required property int index
            required property string nameText
            required property string addressText
            required property string remarkText

            objectName: "entry" + index
            x: Ui.w(15)
            width: list.width - 2 * Ui.w(15)
            height: box.height
            onTap: page.tapEntry(card.index)

            // The entry's actions by a right click; its own tap stays a tap.
            MouseArea {
                objectName: "entryMenuArea"
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onClicked: {
                    list.currentIndex = card.index
                    page.showActions(card.index)
                }
            }

            TovShadowContainer {
                id: box
                width: parent.width
                height: row.height + 2 * Ui.h(14)

                Row {
                    id: row
                    x: Ui.w(14)
                    y: Ui.h(14)
                    width: parent.width - 2 * Ui.w(14)
                    spacing: Ui.w(12)

                    AssetImage {
                        width: Ui.w(36)
                        height: Ui.w(36)
                        smooth: true
                        asset: "images/address_book.png"
                    }

                    Column {
                        width: row.width - Ui.w(48)
                        spacing: Ui.h(4)

                        TovText {
                            width: parent.width
                            text: card.nameText
                            size: 16
                            font.weight: Font.Medium
                            wrapMode: Text.Wrap
                        }
                        OverFlowText {
                            width: parent.width
                            text: card.addressText
                            size: 13
                            color: TovColors.secondaryText
                        }
                        TovText {
                            visible: card.remarkText.length > 0
                            width: parent.width
                            text: card.remarkText
                            size: 12
                            color: TovColors.hint
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            // Where the keyboard is: the entry Enter taps.
            Rectangle {
                objectName: "entryFocusRing"
                anchors.fill: box
                visible: card.ListView.isCurrentItem && list.activeFocus
                radius: Ui.r(8)
                color: TovColors.transparent
                border.width: Math.max(1, Ui.r(1.5))
                border.color: TovColors.mainBlue
            }
        }
    }
}
