pragma Singleton
import QtQuick

// Design units: every screen is drawn for 375 x 812 and scaled to the window.
// Use the functions in bindings (they read the scale properties, so bindings
// follow a window resize): width: Ui.w(20); font.pixelSize: Ui.sp(14)
QtObject {
    readonly property real designWidth: 375
    readonly property real designHeight: 812

    // Set by the root view from its window.
    property real windowWidth: designWidth
    property real windowHeight: designHeight

    readonly property real scaleWidth: windowWidth / designWidth
    readonly property real scaleHeight: windowHeight / designHeight
    // Texts follow the width, but never grow past what the height allows.
    readonly property real scaleText: Math.min(scaleWidth, scaleHeight)
    // Text is drawn a touch smaller on wide windows.
    readonly property real textScaleFactor: windowWidth > 428 ? 0.99 : 1.0

    function w(length) { return length * scaleWidth }
    function h(length) { return length * scaleHeight }
    function r(length) { return length * Math.min(scaleWidth, scaleHeight) }
    function sp(size) { return size * scaleText * textScaleFactor }

    // The screen's system paddings in logical pixels: a desktop window has
    // neither a status bar nor a bottom safe area.
    property real statusBarHeight: 0
    property real bottomPadding: 0
    // A title bar below the status bar.
    function navigatorHeight() { return statusBarHeight + 56 }
    function bottomBarHeight() { return bottomPadding }
    // What to keep free above the bottom edge, scaled by height.
    function bottomBarWidgetOffset() { return h(bottomPadding > 0 ? bottomPadding + 20 : 72) }
}
