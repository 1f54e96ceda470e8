import QtQuick
import QtTest
import Corvid.Kit

// Design units follow the window; text is drawn at 0.99 past 428 wide. On a
// wide window widths follow the height, so pictures never outgrow their texts.
TestCase {
    name: "Ui"

    function cleanup() {
        Ui.windowWidth = Ui.designWidth
        Ui.windowHeight = Ui.designHeight
        Ui.statusBarHeight = 0
        Ui.bottomPadding = 0
    }

    function test_scale_data() {
        return [
            {tag: "design size", width: 375, height: 812, w: 10, h: 10, sp: 14, textScale: 1.0, content: 375},
            {tag: "twice the size", width: 750, height: 1624, w: 20, h: 20, sp: 28 * 0.99, textScale: 0.99,
             content: 750},
            {tag: "428 wide", width: 428, height: 428 * 812 / 375, w: 10 * 428 / 375,
             h: 10 * 428 / 375, sp: 14 * 428 / 375, textScale: 1.0, content: 428},
            {tag: "429 wide", width: 429, height: 429 * 812 / 375, w: 10 * 429 / 375,
             h: 10 * 429 / 375, sp: 14 * 429 / 375 * 0.99, textScale: 0.99, content: 429},
            {tag: "narrow and tall: widths follow the width", width: 300, height: 812, w: 8, h: 10,
             sp: 14 * 0.8, textScale: 1.0, content: 300},
            {tag: "wide and short: widths and text follow the height", width: 750, height: 812, w: 10, h: 10,
             sp: 14 * 0.99, textScale: 0.99, content: 375},
            {tag: "maximised full HD", width: 1920, height: 1080, w: 10 * 1080 / 812, h: 10 * 1080 / 812,
             sp: 14 * 1080 / 812 * 0.99, textScale: 0.99, content: 375 * 1080 / 812},
            {tag: "very tall: capped at twice", width: 2000, height: 3000, w: 20, h: 20,
             sp: 28 * 0.99, textScale: 0.99, content: 750},
        ]
    }

    function test_scale(data) {
        Ui.windowWidth = data.width
        Ui.windowHeight = data.height
        fuzzyCompare(Ui.w(10), data.w, 1e-6)
        fuzzyCompare(Ui.h(10), data.h, 1e-6)
        fuzzyCompare(Ui.sp(14), data.sp, 1e-6)
        compare(Ui.textScaleFactor, data.textScale)
        fuzzyCompare(Ui.contentWidth, data.content, 1e-6)
    }

    Item {
        id: scaled
        width: Ui.w(100)
    }

    // The system paddings: none on a desktop window.
    function test_screenPaddings_data() {
        return [
            {tag: "desktop window", statusBar: 0, bottom: 0, navigator: 56, bottomBar: 0, offset: 72 * 2},
            {tag: "bottom padding of 34", statusBar: 0, bottom: 34, navigator: 56, bottomBar: 34, offset: 54 * 2},
            {tag: "a status bar", statusBar: 24, bottom: 0, navigator: 80, bottomBar: 0, offset: 72 * 2},
        ]
    }

    function test_screenPaddings(data) {
        Ui.windowHeight = 2 * Ui.designHeight
        Ui.statusBarHeight = data.statusBar
        Ui.bottomPadding = data.bottom
        compare(Ui.navigatorHeight(), data.navigator)
        compare(Ui.bottomBarHeight(), data.bottomBar)
        fuzzyCompare(Ui.bottomBarWidgetOffset(), data.offset, 1e-6)
    }

    function test_bindingsFollowTheWindow() {
        Ui.windowHeight = 1624
        Ui.windowWidth = 750
        compare(scaled.width, 200)
    }
}
