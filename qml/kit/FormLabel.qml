import QtQuick
import Corvid.Kit

// The label above a form field. When it names `control` (which readers
// hear by that name), readers skip the label: it would say the name twice.
//   FormLabel { text: Tr.t("quantity"); control: amountField }
TovText {
    property Item control: null

    width: parent ? parent.width : implicitWidth
    size: 15
    wrapMode: Text.Wrap
    topPadding: Ui.h(18)
    Accessible.ignored: control !== null
}
