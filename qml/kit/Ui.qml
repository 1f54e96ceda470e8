pragma Singleton
import QtQuick

// Design units: every screen is drawn for 375 x 812 and scaled to the window.
// Use the functions in bindings (they read the scale properties, so bindings
// follow a window resize): width: Ui.w(20); font.pixelSize: Ui.sp(14)
//
// Widths never scale past the height, nor past maxScale: on a wide window
// text and pictures grow together and the pages keep to contentWidth,
// centred, instead of stretching pictures over their labels.
QtObject {
    readonly property real designWidth: 375
    readonly property real designHeight: 812
    readonly property real maxScale: 2

    // Set by the root view from its window.
    property real windowWidth: designWidth
    property real windowHeight: designHeight

    readonly property real scaleHeight: Math.min(windowHeight / designHeight, maxScale)
    readonly property real scaleWidth: Math.min(windowWidth / designWidth, scaleHeight)
    // Texts follow the width, which never grows past what the height allows.
    readonly property real scaleText: scaleWidth
    // Text is drawn a touch smaller on wide windows.
    readonly property real textScaleFactor: windowWidth > 428 ? 0.99 : 1.0
    // The width pages lay out in: the window's, up to the scaled design width.
    readonly property real contentWidth: designWidth * scaleWidth
    // How far a page centred at contentWidth stands in from each side of a
    // wider window: headers and bars that belong to the window's edges
    // reach out by it (anchors.leftMargin: -Ui.sideBand).
    readonly property real sideBand: Math.max(0, (windowWidth - contentWidth) / 2)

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
