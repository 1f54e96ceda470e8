pragma Singleton
import QtQuick

// The shared text styles: weight, size in design units and colour. A size
// of 0 takes the surrounding size (the text's own default).
//   TovText { textStyle: TovTextStyle.n1; size: 16; color: TovColors.hint }
QtObject {
    readonly property TextStyle normal: TextStyle {}
    readonly property TextStyle medium: TextStyle { weight: Font.Medium }
    readonly property TextStyle bold: TextStyle { weight: Font.Bold }
    readonly property TextStyle n1: TextStyle { size: 18 }
    readonly property TextStyle m1: TextStyle { weight: Font.Medium; size: 18 }
    readonly property TextStyle t1: TextStyle { weight: Font.Bold; size: 20 }
    readonly property TextStyle b1: TextStyle { weight: Font.Bold; size: 15 }
    readonly property TextStyle w1: TextStyle { size: 15; color: "#016EFF" }
}
