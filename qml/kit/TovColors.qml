pragma Singleton
import QtQuick
import Corvid.Services

// The fixed colours the kit and the screens share, and the theme colour of
// a key: color: TovColors.key("c_000000_FFFFFF") follows a theme switch.
QtObject {
    readonly property color mainBlue: "#016EFF"      // filled buttons, focus line, links
    readonly property color text: "#30304B"
    readonly property color hint: "#AAB8C7"          // placeholders
    readonly property color line: "#E8E8E8"          // lines and borders
    readonly property color field: "#F4F5F9"         // field and page grey
    readonly property color disabled: "#D4DFEC"      // disabled button fill
    readonly property color warning: "#FF6C64"
    readonly property color secondaryText: "#78828D"

    function key(name) {
        ThemeColor.dark    // a dependency, so bindings follow the theme
        return ThemeColor.configColor(name)
    }
}
