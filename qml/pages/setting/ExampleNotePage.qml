import QtQuick
import Corvid.Kit
import Corvid.Setting

// A short note.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property ExampleNoteController controller

    title: Tr.t("example_note_title")
    onBack: Navigator.back()

    TovText {
        x: Ui.w(16)
        y: Ui.h(16)
        width: parent.width - 2 * Ui.w(16)
        wrapMode: Text.Wrap
        text: page.controller ? page.controller.note : ""
    }
}
