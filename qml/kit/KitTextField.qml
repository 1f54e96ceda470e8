pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic as Basic
import Corvid.Kit
import Corvid.Services

// The one-line input every kit field is built on: plain text in a shared
// style, "•" when obscured, the caller's filters applied to what is typed
// or pasted, and no frame of its own. Readers call it by readerName (its
// hint unless its label names it: readerName: Tr.t("quantity")); an
// obscured field is a password field to them and reads as its mask only.
Basic.TextField {
    id: field

    property string hintText
    property TextStyle textStyle: TovTextStyle.n1
    property real fontSize: textStyle && textStyle.size > 0 ? textStyle.size : 18
    property color hintColor: TovColors.hint
    property real hintFontSize: fontSize
    property int hintWeight: font.weight
    property bool obscured: false
    property InputFilter inputFilter: null
    // What readers call the field. Qt hides Accessible.name of a password
    // field, so the kit's own accessible interface reads it from here.
    property string readerName: hintText.trim()
    // What readers hear after the name: the line under the field that says
    // what is wrong with it while there is one, else `note` (a hint, a rule).
    property string problem
    property string note

    color: textStyle ? textStyle.color : TovColors.text
    font.pixelSize: Ui.sp(fontSize)
    font.weight: textStyle ? textStyle.weight : Font.Normal
    echoMode: obscured ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u2022"
    selectByMouse: true
    selectionColor: Qt.rgba(0.004, 0.43, 1, 0.3)
    selectedTextColor: color
    leftPadding: 0
    rightPadding: 0
    topPadding: Ui.h(6)
    bottomPadding: Ui.h(6)
    background: null
    inputMethodHints: obscured ? Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                               : Qt.ImhNone
    Accessible.role: Accessible.EditableText
    Accessible.name: readerName
    Accessible.description: problem !== "" ? problem : note
    Accessible.passwordEdit: echoMode !== TextInput.Normal
    Accessible.focusable: true
    // A read-only box without a name only pictures a value that the
    // control around it tells (the pick of a menu): readers skip it.
    Accessible.ignored: readOnly && readerName === ""

    // A user's edit, told once its text has passed the filter.
    signal edited(string text)

    Component.onCompleted: {
        // A field that opens holding a text (a stored name, a description
        // being edited) shows it from its start.
        cursorPosition = 0
        if (inputFilter)
            inputFilter.attach(field)
        // Connected after the filter, so listeners see the filtered text.
        textEdited.connect(() => edited(text))
    }
    onInputFilterChanged: {
        if (inputFilter)
            inputFilter.attach(field)
    }

    // The placeholder, in its own size and weight.
    TovText {
        objectName: "hint"
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: field.length === 0 && field.preeditText.length === 0
        text: field.hintText
        Accessible.ignored: true
        size: field.hintFontSize
        color: field.hintColor
        font.weight: field.hintWeight
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    cursorDelegate: Rectangle {
        width: 2
        color: TovColors.mainBlue
        visible: field.activeFocus && field.cursorVisible
        SequentialAnimation on opacity {
            running: field.activeFocus
            loops: Animation.Infinite
            NumberAnimation { to: 0; duration: 0 }
            PauseAnimation { duration: 500 }
            NumberAnimation { to: 1; duration: 0 }
            PauseAnimation { duration: 500 }
        }
    }
}
