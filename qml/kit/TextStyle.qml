import QtQuick
import Corvid.Services

// One text style of TovTextStyle: weight, size in design units (0 takes the
// surrounding size) and colour.
QtObject {
    property int weight: Font.Normal
    property real size: 0
    property color color: {
        ThemeColor.dark    // a dependency, so the colour follows the theme
        return ThemeColor.configColor("c_30304B_FFFFFF")
    }
}
