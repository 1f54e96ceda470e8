import QtQuick
import Corvid.Kit

// A web origin ("scheme://host:port") on one line that never wraps: whole,
// or with only the middle of its host left out, so the scheme, the end of
// the host and the port always show. Readers get the whole origin.
//   OriginText { width: parent.width; origin: "http://127.0.0.1:45123" }
TovText {
    property string origin

    wrapMode: Text.NoWrap
    maximumLineCount: 1
    text: TextTools.originText(origin, width, font)
    Accessible.name: origin
}
