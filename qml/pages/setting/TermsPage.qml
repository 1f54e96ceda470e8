import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Setting

// The privacy policy: the application's HTML document, scrolled, with one
// body style (the same in every language; the document is not translated).
// It holds the focus as the page opens, so the keys scroll it at once.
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

        // Read-only text with a caret: a reader reads it line by line with
        // the arrows, and the keys scroll it (the view follows the caret).
        TextEdit {
            id: documentText
            objectName: "termsText"
            y: Ui.h(12)
            width: scroller.width
            wrapMode: TextEdit.WordWrap
            textFormat: TextEdit.RichText
            readOnly: true
            selectByKeyboard: true
            cursorVisible: activeFocus
            focus: true
            activeFocusOnTab: true
            text: page.controller ? page.controller.document(TovColors.text, Ui.sp(14)) : ""
            Accessible.role: Accessible.EditableText
            Accessible.name: page.title
            Accessible.readOnly: true
            Accessible.multiLine: true

            // A page at a time, the caret along with it.
            function turnPage(pages) {
                const step = scroller.height - Ui.h(24)
                const lowest = 0
                const highest = Math.max(0, scroller.contentHeight - scroller.height)
                scroller.contentY = Math.max(lowest, Math.min(highest, scroller.contentY + pages * step))
                documentText.cursorPosition = documentText.positionAt(0, scroller.contentY - documentText.y + Ui.h(4))
            }
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageDown || (event.key === Qt.Key_Space && !(event.modifiers & Qt.ShiftModifier)))
                    documentText.turnPage(1)
                else if (event.key === Qt.Key_PageUp || event.key === Qt.Key_Space)
                    documentText.turnPage(-1)
                else
                    return
                event.accepted = true
            }
        }
    }

    FocusFollower {
        flickable: scroller
    }
}
