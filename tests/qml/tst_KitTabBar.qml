import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services

// The kit's tab bar: the indicator spans the label and blends linearly
// between tabs at fractional positions, labels blend their colours, every
// tap is reported, and a scrollable bar opens with its tab centred.
TestCase {
    id: test
    name: "KitTabBar"
    when: windowShown
    width: 400
    height: 300

    property Item stage: null
    function initTestCase() { stage = test.Window.window.contentItem }

    Component {
        id: fixedBar
        Item {
            property alias bar: bar
            property alias tabs: tabs
            width: 300
            height: 48
            TabController { id: tabs; length: 3 }
            TabBar {
                id: bar
                width: 300
                controller: tabs
                tabs: ["A", "Longer title", "Mid"]
                labelColor: "#000000"
                unselectedLabelColor: "#ffffff"
                indicatorColor: "#ff0000"
            }
        }
    }

    function labelRect(bar, k) {
        const tab = findChild(bar, "tab" + k)
        const label = findChild(tab, "label")
        const centre = tab.x + tab.width / 2
        return {x: centre - label.implicitWidth / 2, width: label.implicitWidth}
    }

    function make() {
        const holder = createTemporaryObject(fixedBar, stage)
        waitForRendering(holder)
        return holder
    }

    function test_indicatorAtFractionalPositions_data() {
        return [
            {tag: "on the first tab", value: 0, from: 0, to: 1, t: 0},
            {tag: "a quarter towards the second", value: 0.25, from: 0, to: 1, t: 0.25},
            {tag: "half way", value: 0.5, from: 0, to: 1, t: 0.5},
            {tag: "most of the way to the third", value: 1.8, from: 1, to: 2, t: 0.8},
        ]
    }

    function test_indicatorAtFractionalPositions(data) {
        const holder = make()
        holder.tabs.swipeTo(data.value)
        const a = labelRect(holder.bar, data.from)
        const b = labelRect(holder.bar, data.to)
        const indicator = findChild(holder.bar, "indicator")
        fuzzyCompare(indicator.x, a.x + (b.x - a.x) * data.t, 0.01)
        fuzzyCompare(indicator.width, a.width + (b.width - a.width) * data.t, 0.01)
        compare(indicator.y + indicator.height, holder.bar.height)
        compare(indicator.height, 2)
    }

    function test_fixedTabsShareTheWidth() {
        const holder = make()
        compare(findChild(holder.bar, "tab1").width, 100)
        compare(findChild(holder.bar, "tab2").x, 200)
        compare(holder.bar.height, 48)
    }

    function test_labelsBlendWhileSwiped() {
        const holder = make()
        holder.tabs.swipeTo(0.5)
        const first = findChild(findChild(holder.bar, "tab0"), "label")
        const second = findChild(findChild(holder.bar, "tab1"), "label")
        const third = findChild(findChild(holder.bar, "tab2"), "label")
        fuzzyCompare(first.color.r, 0.5, 0.01)
        fuzzyCompare(second.color.r, 0.5, 0.01)
        compare(third.color, Qt.color("#ffffff"))     // not a neighbour: at rest
        holder.tabs.swipeTo(1)
        compare(second.color, Qt.color("#000000"))
        compare(holder.tabs.index, 1)
    }

    function test_everyTapIsReported() {
        const holder = make()
        let taps = []
        holder.bar.tap.connect(index => taps.push(index))
        mouseClick(findChild(holder.bar, "tab2"))
        compare(holder.tabs.index, 2)
        verify(holder.tabs.indexIsChanging)
        tryCompare(holder.tabs, "value", 2)
        mouseClick(findChild(holder.bar, "tab2"))     // already selected
        compare(taps, [2, 2])
        const indicator = findChild(holder.bar, "indicator")
        fuzzyCompare(indicator.x, labelRect(holder.bar, 2).x, 0.01)
    }

    Component {
        id: emptyBar
        TabBar { width: 300; controller: TabController { length: 0 } }
    }

    function test_emptyBar() {
        const bar = createTemporaryObject(emptyBar, stage)
        compare(bar.height, 48)
        compare(findChild(bar, "tab0"), null)
        verify(!findChild(bar, "indicator").visible)
    }

    Component {
        id: scrollBar
        Item {
            property alias bar: bar
            property alias tabs: tabs
            width: 200
            height: 48
            TabController { id: tabs; length: 8; index: 5; value: 5 }
            TabBar {
                id: bar
                width: 200
                isScrollable: true
                labelPadding: 20
                controller: tabs
                tabs: ["All", "Sent", "Received", "Failed", "Votes", "Locks", "Family", "Tokens"]
            }
        }
    }

    function test_scrollableOpensCentred() {
        const holder = createTemporaryObject(scrollBar, stage)
        const strip = findChild(holder.bar, "strip")
        const tab = findChild(holder.bar, "tab5")
        tryVerify(() => strip.contentX > 0)
        fuzzyCompare(strip.contentX, tab.x + tab.width / 2 - strip.width / 2, 0.5)
        // Scrollable tabs take their natural widths.
        verify(findChild(holder.bar, "tab0").width < findChild(holder.bar, "tab2").width)
    }

    function test_scrollableFollowsTheIndex() {
        const holder = createTemporaryObject(scrollBar, stage)
        const strip = findChild(holder.bar, "strip")
        tryVerify(() => strip.contentX > 0)
        holder.tabs.animateTo(0)
        tryCompare(strip, "contentX", 0)
    }

    // Made wide enough for every tab (no scroll) and narrow again, the strip
    // shows the current tab centred once more.
    function test_scrollableKeepsTheTabThroughAResize() {
        const holder = createTemporaryObject(scrollBar, stage)
        const strip = findChild(holder.bar, "strip")
        const tab = findChild(holder.bar, "tab5")
        tryVerify(() => strip.contentX > 0)
        holder.bar.width = 2000
        tryCompare(strip, "contentX", 0)
        holder.bar.width = 200
        tryVerify(() => strip.contentX > 0)
        fuzzyCompare(strip.contentX, tab.x + tab.width / 2 - strip.width / 2, 0.5)
    }

    // A larger selected size scales the label around its centre; the cells
    // keep the width laid out at the unselected size.
    function test_selectedLabelScales() {
        const holder = make()
        const widthBefore = findChild(holder.bar, "tab0").width
        const labelBefore = findChild(findChild(holder.bar, "tab0"), "label").implicitWidth
        holder.bar.labelFontSize = 18
        holder.bar.unselectedLabelFontSize = 15
        const label = findChild(findChild(holder.bar, "tab0"), "label")
        fuzzyCompare(label.parent.scale, 1.2, 1e-6)
        compare(findChild(findChild(holder.bar, "tab1"), "label").parent.scale, 1)
        compare(label.size, 15)
        compare(findChild(holder.bar, "tab0").width, widthBefore)
        verify(label.implicitWidth <= labelBefore)
    }
}
