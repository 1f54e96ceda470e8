import QtQuick
import Corvid.Kit

// Who asks: the origin of the page (scheme, host and port), never the
// name the page gives itself. The origin is one piece on a line of its own:
// it never wraps, so no line break can make "127.0.0.1:4" and "5123" look
// like two things; one wider than the box loses the middle of its host
// only, keeping the scheme, the host's end and the port. Readers get it whole.
Rectangle {
    id: line

    property string origin
    // The words the language puts around the origin ("Requested by %s").
    readonly property var words: Tr.t("bridge_requested_by").split("%s")

    width: parent ? parent.width : 0
    height: lines.implicitHeight + Ui.h(12)
    radius: Ui.r(6)
    color: TovColors.key("c_F5F7FA_101A25")
    Accessible.role: Accessible.StaticText
    Accessible.name: Tr.t("bridge_requested_by", [line.origin])

    component Words: TovText {
        width: parent ? parent.width : 0
        visible: text.length > 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        Accessible.ignored: true
        size: 13
        color: TovColors.key("c_575C60_40FFFFFF")
    }

    Column {
        id: lines
        anchors.centerIn: parent
        width: parent.width - Ui.w(16)

        Words { objectName: "originLead"; text: line.words[0].trim() }

        OriginText {
            objectName: "origin"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
            origin: line.origin
            textStyle: TovTextStyle.bold
            size: 13
            color: TovColors.key("c_000000_FFFFFF")
        }

        Words { objectName: "originTail"; text: line.words.slice(1).join("").trim() }
    }
}
