import QtQuick

// One text style of TovTextStyle: weight, size in design units (0 takes the
// surrounding size) and colour.
QtObject {
    property int weight: Font.Normal
    property real size: 0
    property color color: "#30304B"
}
