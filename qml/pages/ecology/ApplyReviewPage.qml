import QtQuick
import Corvid.Kit
import Corvid.Services

// "/applyReview": the application is in; the owner goes back to the
// (now empty) form.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})

    onBack: Navigator.back()

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Ui.w(30)
        spacing: Ui.h(24)

        SvgImage {
            objectName: "waitImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Ui.w(120)
            height: Ui.w(120)
            asset: "images/ecology/ecology_wait.svg"
        }
        TovText {
            objectName: "reviewText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Tr.t("application_review")
            size: 16
        }
        TovFlatButton {
            objectName: "reviewBackButton"
            width: parent.width
            height: Ui.h(45)
            text: Tr.t("application_back")
            onTap: Navigator.back()
        }
    }
}
