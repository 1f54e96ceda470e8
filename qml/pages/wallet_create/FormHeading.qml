import QtQuick
import Corvid.Kit

// The large heading at the top of the wallet forms.
TovText {
    width: parent ? parent.width : implicitWidth
    size: 25
    textStyle: TovTextStyle.medium
    wrapMode: Text.Wrap
}
