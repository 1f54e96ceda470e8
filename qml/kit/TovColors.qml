pragma Singleton
import QtQuick
import Corvid.Services

// The fixed colours the kit and the screens share, and the theme colour of
// a key: color: TovColors.key("c_000000_FFFFFF") follows a theme switch.
// Pages hold no colour of their own: where none here fits, a key of the
// theme tables (ColorsKey, ThemeColor) names its light and dark colour.
// Surfaces (pages, bars, sheets) are "c_FFFFFF_151A26", cards on them
// "c_FFFFFF_1F2839"; white stays white on a coloured fill and behind a QR code.
QtObject {
    readonly property color mainBlue: "#016EFF"      // filled buttons, focus line, links
    readonly property color text: key("c_30304B_FFFFFF")
    readonly property color line: key("c_E8E8E8_2A3447")       // lines and borders
    readonly property color field: key("c_F4F5F9_1F2839")      // field and page grey
    readonly property color disabled: key("c_D4DFEC_2A3447")   // disabled button fill
    // Text on that fill: as faint against it in the dark theme as white is in the light one.
    readonly property color disabledText: key("c_FFFFFF_5A6578")
    readonly property color warning: "#FF6C64"
    // Inks measured against the surfaces of both themes (at least 4.5:1 for
    // text, 3:1 for icons and a control's outline).
    readonly property color secondaryText: key("c_67707C_8A93A0")
    readonly property color link: key("c_0066EE_5EA3FF")       // blue text on a surface
    readonly property color icon: key("c_30304B_FFFFFF")       // one-colour icons
    readonly property color controlOff: key("c_78828D_7A8496") // a switch's off track
    readonly property color hint: key("c_607083_AAB8C7")       // placeholders, unselected tabs

    // The theme's named keys.
    readonly property color white: key("white")
    readonly property color black: key("black")
    readonly property color transparent: key("transparent")

    function key(name) {
        ThemeColor.dark    // a dependency, so bindings follow the theme
        return ThemeColor.configColor(name)
    }
}
