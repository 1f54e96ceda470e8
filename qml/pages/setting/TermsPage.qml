import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// The privacy policy: the application's HTML document, scrolled, with one
// body style (the same in every language; the document is not translated).
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property TermsController controller

    title: Tr.t("privacy_policy")
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    Flickable {
        id: scroller
        objectName: "termsScroller"
        anchors { fill: parent; leftMargin: Ui.w(12); rightMargin: Ui.w(12) }
        contentWidth: width
        contentHeight: documentText.height + Ui.h(24)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Text {
            id: documentText
            objectName: "termsText"
            y: Ui.h(12)
            width: scroller.width
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            text: page.controller ? page.controller.document(TovColors.text, Ui.sp(14)) : ""
        }
    }
}
