import QtQuick
import Corvid.Kit
import Corvid.Services

// The load-more footer with an icon and a text: an arrow while idle, a
// "renew" arrow when letting go will load, a blue ring with "Loading..."
// while loading, an error mark on failure, and nothing once there is no
// more data.
//   ListView { footer: RefreshTextFooter { footerHeight: 50; loadState: controller.loadState } }
Item {
    id: footer

    property int loadState: RefreshWidget.Idle
    property real footerHeight: 50          // design units
    readonly property string stateText: {
        switch (loadState) {
        case RefreshWidget.Loading: return Tr.t("more_loading")
        case RefreshWidget.NoMore: return ""
        case RefreshWidget.Failed: return Tr.t("more_load_failed")
        default: return ""
        }
    }

    width: parent ? parent.width : implicitWidth
    implicitWidth: Ui.w(375)
    implicitHeight: Ui.h(footerHeight)

    Row {
        anchors.centerIn: parent
        spacing: 15
        visible: footer.loadState !== RefreshWidget.NoMore

        ProgressRing {
            visible: footer.loadState === RefreshWidget.Loading
            anchors.verticalCenter: parent.verticalCenter
            width: Ui.w(12)
            height: Ui.w(12)
            color: TovColors.mainBlue
            strokeWidth: 2
        }

        SvgImage {
            objectName: "stateIcon"
            visible: footer.loadState !== RefreshWidget.Loading
            anchors.verticalCenter: parent.verticalCenter
            width: Ui.w(16)
            height: Ui.w(16)
            asset: footer.loadState === RefreshWidget.CanLoading ? "images/load_renew.svg"
                   : footer.loadState === RefreshWidget.Failed ? "images/load_failed.svg" : "images/load_idle.svg"
        }

        TovText {
            objectName: "stateText"
            anchors.verticalCenter: parent.verticalCenter
            text: footer.stateText
            size: 14
            color: "#999999"
        }
    }
}
