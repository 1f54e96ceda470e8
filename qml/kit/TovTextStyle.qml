pragma Singleton
import QtQuick

// The shared text styles: weight, size in design units and colour. A size
// of 0 takes the surrounding size (the text's own default).
//   TovText { textStyle: TovTextStyle.n1; size: 16; color: TovColors.hint }
QtObject {
    component Style: QtObject {
        property int weight: Font.Normal
        property real size: 0
        property color color: "#30304B"
    }

    readonly property Style normal: Style {}
    readonly property Style medium: Style { weight: Font.Medium }
    readonly property Style bold: Style { weight: Font.Bold }
    readonly property Style n1: Style { size: 18 }
    readonly property Style m1: Style { weight: Font.Medium; size: 18 }
    readonly property Style t1: Style { weight: Font.Bold; size: 20 }
    readonly property Style b1: Style { weight: Font.Bold; size: 15 }
    readonly property Style w1: Style { size: 15; color: "#016EFF" }
}
