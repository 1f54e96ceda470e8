import QtQuick
import Corvid.Kit
import Corvid.Services

// The main action button of forms and result pages: filled blue (Normal)
// or white with a blue outline (Border); grey-blue with faint text while
// disabled, in either theme. A disabled button ignores taps; there is no
// press feedback. Readers call it by its text; Enter on the page presses a
// form's only Normal button.
//   TovFlatButton { text: I18n.t("next"); enabled: controller.canGoNext; onTap: controller.next() }
PressableItem {
    id: button

    enum Type { Normal, Border }

    property string text
    property int type: TovFlatButton.Normal
    property var color: undefined            // overrides the fill, also when disabled
    property color borderColor: TovColors.mainBlue
    property var textColor: undefined        // default: white for Normal, blue for Border
    property real fontSize: 17               // design units
    property real sideMargin: 0
    property real radius: Ui.r(24)

    signal tap()

    readonly property bool isBorder: type === TovFlatButton.Border
    readonly property bool hasOwnFill: color !== undefined && color !== null
    readonly property color fillColor: hasOwnFill ? color
                                     : !enabled ? TovColors.disabled
                                     : isBorder ? TovColors.key("c_FFFFFF_151A26") : TovColors.mainBlue

    name: text
    submits: type === TovFlatButton.Normal
    focusRadius: face.radius + 2
    onActivated: tap()

    implicitWidth: parent ? parent.width : label.implicitWidth + Ui.w(48)
    implicitHeight: Ui.h(48)

    Rectangle {
        id: face
        objectName: "face"
        anchors.fill: parent
        anchors.leftMargin: button.sideMargin
        anchors.rightMargin: button.sideMargin
        radius: Math.min(button.radius, height / 2)
        color: button.fillColor
        border.width: button.isBorder ? Math.max(1, Ui.r(1)) : 0
        border.color: button.borderColor

        TovText {
            id: label
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - Ui.w(16))
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: button.text
            Accessible.ignored: true
            textStyle: TovTextStyle.n1
            size: button.fontSize
            color: button.textColor !== undefined && button.textColor !== null ? button.textColor
                   : button.isBorder ? TovColors.mainBlue
                   : button.enabled || button.hasOwnFill ? "#FFFFFF" : TovColors.disabledText
        }
    }

    MouseArea {
        anchors.fill: face
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.activate()
    }
}
