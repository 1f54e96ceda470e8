import QtQuick
import Corvid.Kit

// The label above a form field.
TovText {
    width: parent ? parent.width : implicitWidth
    size: 15
    wrapMode: Text.Wrap
    topPadding: Ui.h(18)
}
