pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services

// The application's own tab bar: text tabs over an underline indicator that
// slides with the tab controller, labels that blend between the selected and
// the unselected look, and, when scrollable, a strip that keeps the selected
// tab centred. Every tap moves the controller and reports the index, also
// for the tab already selected.
//   TabBar { controller: tabs; tabs: [Tr.t("all"), Tr.t("sent")]; isScrollable: true
//            labelColor: TovColors.text; unselectedLabelColor: TovColors.hint
//            labelFontSize: 16; unselectedLabelFontSize: 16; indicatorColor: TovColors.text
//            onTap: index => controller.selectTab(index) }
Item {
    id: bar

    // Titles, or {text, icon} for tabs with a picture above the text.
    property var tabs: []
    property TabController controller: null
    property bool isScrollable: false
    property real padding: 0                  // design units, around the row
    property real labelPadding: -1            // design units left and right; < 0: 16 pixels
    property color labelColor: TovColors.text
    property color unselectedLabelColor: TovColors.hint
    property real labelFontSize: 16           // design units
    property real unselectedLabelFontSize: 16
    property int labelWeight: Font.Normal
    property int unselectedLabelWeight: Font.Normal
    property color indicatorColor: TovColors.text
    property real indicatorWeight: 2          // the underline's thickness, in pixels
    property color overlayColor: "transparent"

    signal tap(int index)

    readonly property int count: controller ? Math.min(controller.length, tabs.length) : 0
    readonly property real scaleRatio: labelFontSize / unselectedLabelFontSize
    readonly property var tabHeights: tabs.map(tab => (typeof tab === "object" && tab.icon) ? 72 : 46)
    // A scrollable strip whose tabs would just not fit gives its labels
    // less room on their sides (down to 8 units), so every tab shows whole
    // instead of one cut at the edge; tabs that cannot fit even so scroll.
    readonly property real preferredPadding: labelPadding >= 0 ? Ui.w(labelPadding) : 16
    readonly property real fittedPadding: (width - 2 * Ui.w(padding) - labelsWidth) / (2 * Math.max(1, count))
    readonly property real sidePadding: isScrollable && labelsWidth > 0 && fittedPadding < preferredPadding
                                        ? Math.max(Math.min(Ui.w(8), preferredPadding), fittedPadding)
                                        : preferredPadding
    // The labels' own widths added up (set with the layout).
    property real labelsWidth: 0
    // Tabs' spans on the row and their labels' widths, as laid out.
    property var cells: []
    property var labelWidths: []
    readonly property rect indicator: controller && count > 0
                                      ? KitGeometry.indicatorRect(cells, labelWidths, controller.value,
                                                                  controller.index, height)
                                      : Qt.rect(0, 0, 0, 0)

    implicitWidth: Ui.w(375)
    implicitHeight: count === 0 ? 48 : KitGeometry.tabBarHeight(tabHeights)

    function tabText(tab) { return typeof tab === "object" ? (tab.text || "") : String(tab) }
    function tabIcon(tab) { return typeof tab === "object" ? (tab.icon || "") : "" }

    // How selected tab k looks, 0 (unselected) to 1 (selected).
    function selectedness(k) {
        if (!controller)
            return 0
        const index = controller.index
        if (controller.indexIsChanging) {
            const p = KitGeometry.changeProgress(controller.value, index, controller.previousIndex)
            if (k === index)
                return 1 - p
            if (k === controller.previousIndex)
                return p
            return 0
        }
        if (k === index)
            return 1 - KitGeometry.dragDistance(controller.value, k, count)
        if (k === index - 1 || k === index + 1)
            return 1 - KitGeometry.dragDistance(controller.value, k, count)
        return 0
    }

    function updateLayout() {
        const cellList = []
        const widths = []
        for (let k = 0; k < repeater.count; ++k) {
            const tab = repeater.itemAt(k)
            if (!tab)
                return
            cellList.push(Qt.rect(tab.x, 0, tab.width, tab.height))
            widths.push(tab.labelWidth)
        }
        cells = cellList
        labelWidths = widths
        labelsWidth = widths.reduce((sum, w) => sum + w, 0)
    }

    // The cells on the strip, the padding before the row included; read
    // afresh each time, since handlers may run before bindings catch up.
    function stripCells() {
        return cells.map(cell => Qt.rect(cell.x + Ui.w(padding), 0, cell.width, cell.height))
    }

    function maxScroll() {
        return Math.max(0, strip.contentWidth - strip.width)
    }

    function centredOffset(k) {
        const all = stripCells()
        if (k < 0 || k >= all.length)
            return 0
        return KitGeometry.centredOffset(all[k], strip.width, maxScroll())
    }

    Flickable {
        id: strip
        objectName: "strip"
        anchors.fill: parent
        visible: bar.count > 0
        interactive: bar.isScrollable
        contentWidth: row.width + 2 * Ui.w(bar.padding)
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: bar.isScrollable
        property bool placed: false

        Item {
            id: rowHolder
            x: Ui.w(bar.padding)
            width: row.width
            height: strip.height

            Row {
                id: row
                objectName: "row"
                height: parent.height
                onWidthChanged: Qt.callLater(bar.updateLayout) // qmllint disable type
                onPositioningComplete: bar.updateLayout()

                Repeater {
                    id: repeater
                    model: bar.count

                    MouseArea {
                        id: tab
                        required property int index
                        objectName: "tab" + tab.index

                        readonly property var entry: bar.tabs[tab.index]
                        readonly property real s: bar.selectedness(tab.index)
                        readonly property real labelWidth: label.implicitWidth

                        width: bar.isScrollable ? label.implicitWidth + 2 * bar.sidePadding
                                                : (bar.width - 2 * Ui.w(bar.padding)) / Math.max(1, bar.count)
                        height: row.height
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onWidthChanged: Qt.callLater(bar.updateLayout) // qmllint disable type
                        onClicked: choose()

                        function choose() {
                            bar.controller.animateTo(tab.index)
                            bar.tap(tab.index)
                        }

                        activeFocusOnTab: true
                        // The keyboard's tab shows whole, with its ring.
                        onActiveFocusChanged: if (activeFocus) bar.scrollTo(tab.index)
                        Accessible.role: Accessible.PageTab
                        Accessible.name: bar.tabText(entry)
                        Accessible.selected: bar.controller !== null && bar.controller.index === tab.index
                        Accessible.focusable: true
                        Accessible.onPressAction: choose()
                        Keys.onReturnPressed: choose()
                        Keys.onEnterPressed: choose()
                        Keys.onSpacePressed: choose()

                        FocusRing {
                            anchors.margins: 0
                            border.width: 2
                        }

                        Rectangle {
                            anchors.fill: parent
                            color: bar.overlayColor
                            visible: tab.containsMouse || tab.pressed
                        }

                        Column {
                            anchors.centerIn: parent
                            anchors.verticalCenterOffset: -1
                            scale: 1 + (bar.scaleRatio - 1) * tab.s

                            SvgImage {
                                visible: bar.tabIcon(tab.entry).length > 0
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 24
                                height: 24
                                asset: bar.tabIcon(tab.entry)
                                color: label.color
                            }

                            TovText {
                                id: label
                                objectName: "label"
                                Accessible.ignored: true
                                text: bar.tabText(tab.entry)
                                size: bar.unselectedLabelFontSize
                                color: KitGeometry.blendColor(bar.unselectedLabelColor, bar.labelColor, tab.s)
                                font.weight: Math.round((bar.unselectedLabelWeight
                                                         + (bar.labelWeight - bar.unselectedLabelWeight) * tab.s) / 100) * 100
                                maximumLineCount: 1
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: indicatorLine
                objectName: "indicator"
                x: bar.indicator.x
                width: bar.indicator.width
                y: bar.indicator.height - height
                height: bar.indicatorWeight
                color: bar.indicatorColor
                visible: bar.count > 0 && width > 0
            }
        }

        // The strip jumps to the current tab the first time it knows its
        // layout, so a later tab opens centred without a visible scroll;
        // and again when it is resized, so a window made wide (where the
        // strip does not scroll) and narrow again keeps the tab in view.
        onContentWidthChanged: bar.placeStrip()
        onWidthChanged: {
            strip.placed = false
            bar.placeStrip()
        }
    }

    function placeStrip() {
        if (strip.placed || !isScrollable || !controller || cells.length !== count || count === 0
                || strip.width <= 0 || row.width <= 0)
            return
        // Only once the cells describe the laid-out row.
        const last = cells[count - 1]
        if (Math.abs(last.x + last.width - row.width) > 0.5)
            return
        strip.contentX = centredOffset(controller.index)
        strip.placed = true
    }

    onCellsChanged: placeStrip()

    NumberAnimation {
        id: scrollToTab
        target: strip
        property: "contentX"
        duration: 300
        easing.type: Easing.InOutQuad
    }

    function scrollTo(k) {
        if (!isScrollable)
            return
        scrollToTab.stop()
        scrollToTab.to = centredOffset(k)
        scrollToTab.start()
    }

    Connections {
        target: bar.controller
        function onIndexChanged() { bar.scrollTo(bar.controller.index) }
        function onValueChanged() {
            if (bar.isScrollable && !bar.controller.indexIsChanging && !scrollToTab.running)
                strip.contentX = KitGeometry.followOffset(bar.stripCells(), bar.controller.index,
                                                          bar.controller.value, strip.width, bar.maxScroll())
        }
    }
}
