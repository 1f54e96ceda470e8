pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// A menu that hangs below its anchor in a layer over the window: a tap on
// the anchor opens it (through the screen's PopupMenuController), a press
// anywhere outside the menu closes it, and for 300 ms after that the anchor
// does not reopen it. The menu is centred under the anchor unless that
// would cross the window's side margin of 10 pixels; it never opens above.
// The open menu holds the keyboard's focus (its rows are MenuRows in a
// MenuList); Escape and Tab close only the menu, and the focus goes back
// to the anchor.
//   WalletCrossPopupMenu { controller: controller.instanceMenu; menu: Component { ... }
//                          WalletSendTextField { enabled: false; text: controller.instanceName } }
Item {
    id: popup

    default property alias anchorContent: holder.data
    property PopupMenuController controller: null
    // What readers call the anchor, and the pick it shows.
    property string name
    property string pick
    property Component menu: null
    property real verticalMargin: Ui.h(1)
    property color barrierColor: Qt.rgba(0, 0, 0, 31 / 255)
    readonly property int rearmDelay: 300
    property bool armed: true
    // The open layer, if any.
    property Item menuLayer: null
    // Where the last menu was laid out, in window coordinates.
    property rect menuRect: Qt.rect(0, 0, 0, 0)
    property string menuAlignment: ""

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Readers hear it as a list to pick from, named by what it shows.
    PressArea {
        id: anchorArea
        objectName: "menuAnchor"
        anchors.fill: parent
        name: popup.name
        Accessible.description: popup.pick
        focusRadius: Ui.r(4)
        Accessible.role: Accessible.ComboBox
        onActivated: {
            if (popup.armed && popup.controller)
                popup.controller.show()
        }
        Keys.onDownPressed: activate()

        Item {
            id: holder
            anchors.fill: parent
        }
    }

    Timer {
        id: rearm
        interval: popup.rearmDelay
        onTriggered: popup.armed = true
    }

    Connections {
        target: popup.controller
        function onShowingChanged() {
            if (popup.controller.showing)
                popup.openLayer()
            else
                popup.closeLayer()
        }
    }

    Component.onDestruction: closeLayer()

    function host() {
        if (OverlayHost.layer)
            return OverlayHost.layer
        return popup.Window.contentItem
    }

    function openLayer() {
        closeLayer()
        const parentItem = host()
        if (!parentItem || !menu)
            return
        openedByKeyboard = anchorArea.KeyboardFocus.visible
        menuLayer = layerComponent.createObject(parentItem, {})
        menuLayer.forceActiveFocus()
    }

    // Whether the anchor showed the keyboard's focus ring when the menu opened.
    property bool openedByKeyboard: false

    function closeLayer() {
        if (!menuLayer)
            return
        const hadFocus = menuLayer.activeFocus
        const focusInMenu = anchorArea.Window.activeFocusItem
        menuLayer.destroy()
        menuLayer = null
        // Back on the anchor once the screen has taken the pick (it hides
        // the menu first): the anchor comes back telling the new value,
        // unless the keyboard was put on another control meanwhile.
        const reason = openedByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason
        if (hadFocus)
            Qt.callLater(() => { // qmllint disable type
                const now = anchorArea.Window.activeFocusItem
                if (anchorArea.visible && (now === focusInMenu || !FocusTrail.isStop(now)))
                    anchorArea.forceActiveFocus(reason)
            })
    }

    function closeByKey() {
        if (controller)
            controller.hide()
        else
            closeLayer()
    }

    function pressOutside() {
        if (controller)
            controller.hide()
        armed = false
        rearm.restart()
    }

    Component {
        id: layerComponent

        FocusScope {
            id: layerItem
            objectName: "menuLayer"
            anchors.fill: parent
            z: 2

            Keys.onEscapePressed: popup.closeByKey()
            Keys.onTabPressed: popup.closeByKey()
            Keys.onBacktabPressed: popup.closeByKey()

            // The root view removes the layer on every route change (the
            // page is being left); the controller's flag stays as it is.
            function dismiss() {
                if (popup.menuLayer === layerItem)
                    popup.menuLayer = null
                layerItem.destroy()
            }

            Rectangle {
                anchors.fill: parent
                color: popup.barrierColor
            }

            MouseArea {
                anchors.fill: parent
                onPressed: mouse => {
                    if (!KitGeometry.menuContainsPress(popup.menuRect, mouse.x, mouse.y))
                        popup.pressOutside()
                }
                onWheel: wheel => wheel.accepted = true
            }

            Loader {
                id: content
                objectName: "menuContent"
                focus: true
                sourceComponent: popup.menu
                width: Math.min(implicitWidth, layerItem.width - 20)
                height: Math.min(implicitHeight, layerItem.height)
                onLoaded: layerItem.place()
                onImplicitWidthChanged: layerItem.place()
                onImplicitHeightChanged: layerItem.place()
            }

            function place() {
                const anchorRect = popup.mapToItem(layerItem, 0, 0, popup.width, popup.height)
                const placed = KitGeometry.placeMenu(anchorRect, content.implicitWidth, content.implicitHeight,
                                                     layerItem.width, popup.verticalMargin)
                // qmllint disable type
                content.x = placed.x
                content.y = placed.y
                popup.menuRect = Qt.rect(placed.x, placed.y, placed.width, placed.height)
                popup.menuAlignment = placed.alignment
                // qmllint enable type
            }

            onWidthChanged: place()
        }
    }
}
