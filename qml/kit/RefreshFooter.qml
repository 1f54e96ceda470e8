import QtQuick
import Corvid.Kit
import Corvid.Services

// The load-more footer of a list: a turning indicator in every state but
// "no more data", which shows nothing. Without a height it is 60 high with
// a 32-high box for the indicator; with one, both take it.
//   ListView { footer: RefreshFooter { loadState: controller.loadState } }
Item {
    id: footer

    property int loadState: RefreshWidget.Idle
    property real footerHeight: -1        // design units; < 0: the default

    width: parent ? parent.width : implicitWidth
    implicitWidth: Ui.w(375)
    implicitHeight: footerHeight >= 0 ? Ui.h(footerHeight) : Ui.h(60)

    Item {
        objectName: "indicatorBox"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: footer.footerHeight >= 0 ? Ui.h(footer.footerHeight) : Ui.h(32)

        ActivityIndicator {
            objectName: "indicator"
            anchors.centerIn: parent
            radius: 10
            visible: footer.loadState !== RefreshWidget.NoMore
        }
    }
}
