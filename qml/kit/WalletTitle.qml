import QtQuick
import Corvid.Kit

// A wallet's title on one line: the name, cut with an ellipsis where the
// width ends, then a watch-only wallet's mark " [Watch]", which is never cut.
// `text` is the title as the lists give it, the mark included.
//   WalletTitle { width: parent.width / 2; text: card.walletName; watchOnly: card.walletType === 0 }
Item {
    id: title

    property string text
    property bool watchOnly: false
    property TextStyle textStyle: TovTextStyle.n1
    property real size: 18
    property color color: TovColors.text
    property int weight: textStyle ? textStyle.weight : Font.Normal

    readonly property string mark: watchOnly ? " [" + Tr.t("watch_wallet") + "]" : ""
    readonly property bool marked: mark.length > 0 && text.endsWith(mark)
    readonly property string name: marked ? text.slice(0, text.length - mark.length) : text

    implicitWidth: nameText.implicitWidth + markText.implicitWidth
    implicitHeight: nameText.implicitHeight

    TovText {
        id: nameText
        objectName: "titleName"
        width: Math.max(0, Math.min(implicitWidth, title.width - markText.implicitWidth))
        text: title.name
        textStyle: title.textStyle
        size: title.size
        font.weight: title.weight
        color: title.color
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    TovText {
        id: markText
        objectName: "titleMark"
        x: nameText.width
        visible: title.marked
        text: title.marked ? title.mark : ""
        textStyle: title.textStyle
        size: title.size
        font.weight: title.weight
        color: title.color
        maximumLineCount: 1
    }
}
