import QtQuick
import Corvid.Kit

// A white form that scrolls: the scaffold with a back button and a column
// of content, side margins 20.
TovScaffold {
    id: page

    default property alias content: scroll.content
    property alias flickable: scroll

    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onBack: Navigator.back()

    body: ScrollColumn {
        id: scroll
        objectName: "formFlickable"
    }
}
