import QtQuick
import Corvid.Kit
import Corvid.Services

// Text in one of the shared styles, always plain: texts from outside
// (server messages, notices, titles) never run as markup. A reader reads it
// as static text; a label that only repeats its control's name is
// `Accessible.ignored`.
//   TovText { text: I18n.t("no_data"); textStyle: TovTextStyle.n1; color: TovColors.hint }
Text {
    property TextStyle textStyle: TovTextStyle.n1
    property real size: textStyle && textStyle.size > 0 ? textStyle.size : 14   // design units

    textFormat: Text.PlainText
    color: textStyle ? textStyle.color : TovColors.text
    font.pixelSize: Ui.sp(size)
    font.weight: textStyle ? textStyle.weight : Font.Normal
    Accessible.role: Accessible.StaticText
    // Lines broken for the eye read as one.
    Accessible.name: text.replace(/\n/g, " ")
}
