import QtQuick
import QtQuick.Controls.Basic as Basic
import Corvid.Kit
import Corvid.Services

// A grey box with a thin border holding one or more lines of text
// (mnemonic words, keys, pasted JSON). maxLines 0 lets the box grow with
// its text; 1 makes a one-line field.
//   TovMultiTextField { hintText: Tr.t("input_mnemonic"); maxLines: 6 }
Rectangle {
    id: root

    property string text
    property string hintText
    property TextStyle textStyle: TovTextStyle.n1
    property real fontSize: 18
    property color hintColor: TovColors.hint
    property int maxLines: 0
    property bool obscured: false
    property InputFilter inputFilter: null
    // What readers call the field: its hint, or the label above it.
    property string readerName: hintText.trim()
    property real boxHeight: 0      // 0: as high as the text needs
    // The error line under the field, read with it (see KitTextField).
    property string problem

    signal changed(string text)

    readonly property bool singleLine: maxLines === 1
    readonly property real lineHeight: metrics.height
    readonly property Item input: singleLine ? line : area

    implicitWidth: Ui.w(300)
    implicitHeight: boxHeight > 0 ? boxHeight
                  : singleLine ? line.implicitHeight + Ui.h(6)
                  : Math.min(area.implicitHeight, maxLines > 0 ? maxLines * lineHeight + area.topPadding + area.bottomPadding
                                                                 : Infinity)
    color: TovColors.field
    radius: Ui.r(5)
    border.width: Math.max(1, Ui.r(1))
    border.color: TovColors.line
    clip: true

    function moveFocus(event, forward) {
        const next = area.nextItemInFocusChain(forward)
        if (next && next !== area)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }

    FontMetrics {
        id: metrics
        font.pixelSize: Ui.sp(root.fontSize)
    }

    KitTextField {
        id: line
        objectName: "input"
        visible: root.singleLine
        readerName: root.readerName
        problem: root.problem
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: Ui.w(15)
        anchors.rightMargin: Ui.w(15)
        textStyle: root.textStyle
        fontSize: root.fontSize
        hintText: root.hintText
        hintColor: root.hintColor
        obscured: root.obscured
        inputFilter: root.singleLine ? root.inputFilter : null
        enabled: root.enabled
        text: root.text
        onTextChanged: root.text = text
        onEdited: text => root.changed(text)
    }

    Basic.ScrollView {
        id: scroller
        visible: !root.singleLine
        anchors.fill: parent
        // The text wraps: no sideways bar; the other one is named after the field.
        Basic.ScrollBar.horizontal.policy: Basic.ScrollBar.AlwaysOff
        Basic.ScrollBar.vertical.Accessible.name: root.readerName

        Basic.TextArea {
            id: area
            objectName: "area"
            Accessible.name: root.readerName
            Accessible.description: root.problem
            text: root.text
            onTextChanged: root.text = text
            placeholderText: root.hintText
            placeholderTextColor: root.hintColor
            color: root.textStyle.color
            font.pixelSize: Ui.sp(root.fontSize)
            font.weight: root.textStyle.weight
            wrapMode: TextEdit.WrapAnywhere
            selectByMouse: true
            padding: Ui.w(10)
            background: null
            enabled: root.enabled
            textFormat: TextEdit.PlainText
            inputMethodHints: Qt.ImhMultiLine
            // Tab moves on through the form as in any field; no tab is typed.
            Keys.onTabPressed: event => root.moveFocus(event, true)
            Keys.onBacktabPressed: event => root.moveFocus(event, false)

            Component.onCompleted: {
                if (root.inputFilter && !root.singleLine)
                    root.inputFilter.attach(area)
                // After the filter, so listeners see the filtered text.
                textChanged.connect(() => { if (area.activeFocus) root.changed(area.text) })
            }
        }
    }
}
