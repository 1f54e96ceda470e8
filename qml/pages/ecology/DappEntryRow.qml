import QtQuick
import Corvid.Kit

// One DApp in a list: icon, name with its badges, one line of description,
// and a star where the list offers favourites. A tap on the star marks or
// unmarks; a tap elsewhere opens the DApp.
Tapped {
    id: row

    required property string name
    required property string descText
    required property string iconUrl
    required property bool isCommend
    required property bool isHot
    property bool showStar: false
    property bool starred: false

    signal starTap()

    height: Ui.h(64)
    Accessible.name: row.name

    DappIcon {
        id: icon
        anchors { left: parent.left; leftMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
        width: Ui.w(47)
        height: Ui.w(47)
        iconUrl: row.iconUrl
    }

    Column {
        anchors {
            left: icon.right; leftMargin: Ui.w(12); right: star.left; rightMargin: Ui.w(8)
            verticalCenter: parent.verticalCenter
        }
        spacing: Ui.h(4)

        Row {
            width: parent.width
            spacing: Ui.w(4)
            TovText {
                objectName: "entryName"
                width: Math.min(implicitWidth, parent.width - (row.isCommend ? Ui.w(20) : 0) - (row.isHot ? Ui.w(20) : 0))
                text: row.name
                size: 15
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            SvgImage {
                visible: row.isCommend
                anchors.verticalCenter: parent.verticalCenter
                width: Ui.w(16); height: Ui.w(16)
                asset: "images/ecology/ecology_recommend.svg"
            }
            SvgImage {
                visible: row.isHot
                anchors.verticalCenter: parent.verticalCenter
                width: Ui.w(16); height: Ui.w(16)
                asset: "images/ecology/ecology_hot.svg"
            }
        }
        TovText {
            objectName: "entryDesc"
            width: parent.width
            text: row.descText
            size: 12
            color: TovColors.hint
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    PressArea {
        id: star
        objectName: "entryStar"
        visible: row.showStar
        anchors { right: parent.right; rightMargin: Ui.w(15); verticalCenter: parent.verticalCenter }
        width: row.showStar ? Ui.w(28) : 0
        height: Ui.w(28)
        name: Tr.t("collection")
        checkable: true
        checked: row.starred
        onActivated: row.starTap()
        SvgImage {
            anchors.centerIn: parent
            width: Ui.w(20); height: Ui.w(20)
            asset: row.starred ? "images/ecology/ecology_fav.svg" : "images/ecology/ecology_unfav.svg"
        }
    }
}
