import QtQuick
import Corvid.Kit

// The large heading at the top of a form.
TovText {
    width: parent ? parent.width : implicitWidth
    size: 25
    textStyle: TovTextStyle.medium
    wrapMode: Text.Wrap
}
