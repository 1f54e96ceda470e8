import QtQuick
import Corvid.Kit
import Corvid.Ecology

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// The "my" tab's head: recently used DApps in a strip (a tap opens the
// browser), "more" for the full list, then the favourites' title.
Column {
    id: strip

    required property WalletEcologyController controller

    EcologySectionHead {
        width: strip.width
        title: Tr.t("recent_used")
        showMore: true
        onMoreTap: strip.controller.openRecentMore()
    }

    Item {
        width: strip.width
        height: Ui.h(120)

        TovText {
            objectName: "recentEmpty"
            visible: recents.count === 0
            anchors.centerIn: parent
            text: Tr.t("no_data")
            color: TovColors.hint
        }

        ListView {
            id: recents
            objectName: "recentStrip"
            anchors { fill: parent; leftMargin: Ui.w(8); rightMargin: Ui.w(8) }
            orientation: ListView.Horizontal
            clip: true
            model: strip.controller.recentList
            delegate: Tapped {
                id: recent
                required property int index
                required property string name
                required property string iconUrl
                objectName: "recentEntry" + recent.index
                width: Ui.w(72)
                height: Ui.h(110)
                Accessible.name: recent.name
                onTap: strip.controller.openRecent(recent.index)
                DappIcon {
                    id: recentIcon
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Ui.h(10)
                    width: Ui.w(47); height: Ui.w(47)
                    iconUrl: recent.iconUrl
                }
                TovText {
                    anchors { top: recentIcon.bottom; topMargin: Ui.h(6); horizontalCenter: parent.horizontalCenter }
                    width: parent.width - Ui.w(6)
                    horizontalAlignment: Text.AlignHCenter
                    text: recent.name
                    size: 11
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }

    EcologySectionHead {
        width: strip.width
        title: Tr.t("my_fav")
    }
}
