import QtQuick
import Corvid.Kit

// A blue line under a field that tells what is wrong with it.
TovText {
    width: parent ? parent.width : implicitWidth
    size: 13
    color: TovColors.mainBlue
    wrapMode: Text.Wrap
    topPadding: Ui.h(6)
}
