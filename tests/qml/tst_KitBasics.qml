import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services

// The page frame, buttons, tap targets and text views.
TestCase {
    id: test
    name: "KitBasics"
    when: windowShown
    width: 400
    height: 700

    property Item stage: null
    function initTestCase() { stage = test.Window.window.contentItem }

    Component {
        id: scaffoldComponent
        TovScaffold {
            property int backs: 0
            property alias field: field
            property alias button: button
            width: 375
            height: 600
            title: "Address book"
            onBack: ++backs

            Column {
                anchors.fill: parent
                TovTextField { id: field; width: parent.width; hintText: "Name" }
                TovFlatButton { id: button; text: "Save"; property int taps: 0; onTap: ++taps }
            }
        }
    }

    function test_backButton() {
        const page = createTemporaryObject(scaffoldComponent, stage)
        const back = findChild(page, "backButton")
        verify(back.visible)
        mouseClick(back)
        compare(page.backs, 1)
        compare(findChild(page, "titleText").text, "Address book")
    }

    function test_noBackButton() {
        const page = createTemporaryObject(scaffoldComponent, stage, {navigationButtonType: TovScaffold.None})
        verify(!findChild(page, "backButton").visible)
        mouseClick(findChild(page, "appBar"), 24, 28)
        compare(page.backs, 0)
    }

    Component {
        id: leadingScaffold
        TovScaffold {
            property int backs: 0
            width: 375
            height: 600
            onBack: ++backs
            leading: [ MouseArea { objectName: "leading"; property int taps: 0; anchors.fill: parent; onClicked: ++taps } ]
        }
    }

    function test_leadingReplacesTheBackButton() {
        const page = createTemporaryObject(leadingScaffold, stage)
        verify(!findChild(page, "backButton").visible)
        const leading = findChild(page, "leading")
        mouseClick(leading)
        compare(leading.taps, 1)
        compare(page.backs, 0)
    }

    Component {
        id: guardedScaffold
        TovScaffold { width: 375; height: 600; onBack: Navigator.back() }
    }

    // The guard answers back requests the page may refuse; the page's own
    // back button closes it regardless.
    function test_backGuard() {
        verify(Navigator.replaceAll("/mainHome"))
        let allow = false
        const page = createTemporaryObject(guardedScaffold, stage, {willPop: () => allow})
        verify(Navigator.pushPage(page))
        compare(Navigator.stack.length, 2)
        page.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        compare(Navigator.stack.length, 2)
        allow = true
        page.willPop = () => Promise.resolve(true)
        keyClick(Qt.Key_Escape)
        tryCompare(Navigator.stack, "length", 1)

        const refusing = createTemporaryObject(guardedScaffold, stage, {willPop: () => false})
        verify(Navigator.pushPage(refusing))
        mouseClick(findChild(refusing, "backButton"))
        compare(Navigator.stack.length, 1)
    }

    function test_noAppBar() {
        const page = createTemporaryObject(scaffoldComponent, stage, {showAppBar: false})
        verify(!findChild(page, "appBar").visible)
        page.field.forceActiveFocus()
        verify(page.field.field.activeFocus)
        mouseClick(findChild(page, "body"), 200, 400)
        verify(!page.field.field.activeFocus)
    }

    function test_tapsOnTheBody() {
        const page = createTemporaryObject(scaffoldComponent, stage)
        // No field focused: nothing changes.
        mouseClick(findChild(page, "body"), 200, 400)
        verify(!page.field.field.activeFocus)
        // A button keeps the focus where it was.
        page.field.forceActiveFocus()
        mouseClick(page.button)
        compare(page.button.taps, 1)
        verify(page.field.field.activeFocus)
        // Empty space takes it away.
        mouseClick(findChild(page, "body"), 200, 400)
        verify(!page.field.field.activeFocus)
    }

    Component {
        id: flatButton
        TovFlatButton { width: 300; text: "Next"; property int taps: 0; onTap: ++taps }
    }

    function test_flatButton_data() {
        return [
            {tag: "normal", props: {}, fill: "#016eff", text: "#ffffff", border: 0, taps: 1},
            {tag: "normal disabled", props: {enabled: false}, fill: "#d4dfec", text: "#ffffff", border: 0, taps: 0},
            {tag: "disabled with a colour", props: {enabled: false, color: "#ff0000"}, fill: "#ff0000",
             text: "#ffffff", border: 0, taps: 0},
            {tag: "border", props: {type: TovFlatButton.Border}, fill: "#ffffff", text: "#016eff", border: 1, taps: 1},
            {tag: "border disabled", props: {type: TovFlatButton.Border, enabled: false}, fill: "#d4dfec",
             text: "#016eff", border: 1, taps: 0},
        ]
    }

    function test_flatButton(data) {
        const button = createTemporaryObject(flatButton, stage, data.props)
        const face = findChild(button, "face")
        compare(String(face.color), data.fill)
        compare(String(face.children[0].color), data.text)
        verify((face.border.width > 0) === (data.border > 0))
        compare(button.height, Ui.h(48))
        mouseClick(button)
        compare(button.taps, data.taps)
    }

    Component {
        id: textButton
        Button { text: "Cancel"; color: "#ffffff"; property int taps: 0; onTap: ++taps }
    }

    function test_disabledTextButton() {
        const button = createTemporaryObject(textButton, stage, {enabled: false})
        compare(String(button.background.color), "#0c71f8")
        mouseClick(button)
        compare(button.taps, 0)
        button.enabled = true
        compare(String(button.background.color), "#ffffff")
        mouseClick(button)
        compare(button.taps, 1)
        compare(button.focusPolicy, Qt.TabFocus)     // Tab reaches it, a click leaves the focus
    }

    Component {
        id: tappedComponent
        Tapped {
            property int taps: 0
            width: 100
            height: 40
            onTap: ++taps
            Rectangle { anchors.fill: parent; color: "gray" }
        }
    }

    function test_tappedFadesAndTapsLater() {
        const tapped = createTemporaryObject(tappedComponent, stage)
        mousePress(tapped)
        tryVerify(() => tapped.value <= 0.5, 200)
        mouseRelease(tapped)
        compare(tapped.taps, 0)                 // 100 ms later
        tryCompare(tapped, "taps", 1, 400)
        tryCompare(tapped, "value", 1.0, 1500)
    }

    function test_tappedTwiceTapsTwice() {
        const tapped = createTemporaryObject(tappedComponent, stage)
        mouseClick(tapped)
        mouseClick(tapped)
        tryCompare(tapped, "taps", 2, 500)
    }

    // The page began to leave before the tap was due: it never comes.
    function test_tapDueOnADisabledViewIsDropped() {
        const tapped = createTemporaryObject(tappedComponent, stage)
        mouseClick(tapped)
        compare(tapped.pendingTaps.length, 1)
        tapped.enabled = false
        // Its time came and it was dropped.
        tryVerify(() => tapped.pendingTaps.length === 0)
        compare(tapped.taps, 0)
        // Enabled again, nothing is due that could still come.
        tapped.enabled = true
        compare(tapped.pendingTaps.length, 0)
        compare(tapped.taps, 0)
    }

    function test_dragCancelsTheTap() {
        const tapped = createTemporaryObject(tappedComponent, stage)
        mousePress(tapped, 10, 10)
        mouseMove(tapped, 60, 10)
        compare(tapped.value, 1.0)
        mouseRelease(tapped, 60, 10)
        compare(tapped.pendingTaps.length, 0)   // none due: none can come
        compare(tapped.taps, 0)
    }

    Component {
        id: overflow
        OverFlowText { size: 15 }
    }

    function test_overflowText() {
        const address = "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQrTuVwXyZ"
        const free = createTemporaryObject(overflow, stage, {text: address})
        compare(free.shownText, address)          // no width of its own: whole
        const half = createTemporaryObject(overflow, stage, {text: address, width: free.width / 2})
        verify(half.shownText.indexOf("...") > 0)
        const parts = half.shownText.split("...")
        verify(address.startsWith(parts[0]))
        verify(address.endsWith(parts[1]))
        verify(Math.abs(parts[0].length - parts[1].length) <= 3)
        const tiny = createTemporaryObject(overflow, stage, {text: address, width: 5})
        compare(tiny.shownText, "...")
        compare(findChild(half, "label").textFormat, Text.PlainText)
    }

    Component {
        id: emptyWidget
        TovEmptyWidget { width: 375; height: 500 }
    }

    function test_emptyWidget() {
        const empty = createTemporaryObject(emptyWidget, stage)
        compare(findChild(empty, "emptyText").text, I18n.t("no_data"))
        empty.hideText = true
        verify(!findChild(empty, "emptyText").visible)
    }

    Component {
        id: titleText
        TovTitleText { width: 300; title: "Fee"; value: "0.0100 TOVC" }
    }

    function test_titleTextWaitsForItsValue() {
        const title = createTemporaryObject(titleText, stage, {loaded: false})
        verify(findChild(title, "valuePlaceholder").visible)
        verify(!findChild(title, "value").visible)
        title.loaded = true
        verify(!findChild(title, "valuePlaceholder").visible)
        compare(findChild(title, "value").text, "0.0100 TOVC")
    }

    Component {
        id: footer
        RefreshFooter {}
    }

    function test_footerHeights() {
        const standard = createTemporaryObject(footer, stage)
        compare(standard.height, Ui.h(60))
        compare(findChild(standard, "indicatorBox").height, Ui.h(32))
        const given = createTemporaryObject(footer, stage, {footerHeight: 44})
        compare(given.height, Ui.h(44))
        compare(findChild(given, "indicatorBox").height, Ui.h(44))
        given.loadState = RefreshWidget.NoMore
        verify(!findChild(given, "indicator").visible)
    }

    Component {
        id: textFooter
        RefreshTextFooter {}
    }

    function test_textFooter() {
        const footer = createTemporaryObject(textFooter, stage, {loadState: RefreshWidget.Loading})
        compare(findChild(footer, "stateText").text, I18n.t("more_loading"))
        footer.loadState = RefreshWidget.NoMore
        compare(footer.stateText, "")
    }

    Component {
        id: walletCard
        WalletCard {
            width: 375
            walletName: "Main [Watch]"
            walletId: 7
            currentWalletId: 7
            amount: "12.3456"
            price: "1.23"
            walletAddress: "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr"
        }
    }

    function test_walletCardGlow_data() {
        return [
            {tag: "switcher, current wallet", props: {isFromMine: false}, glow: true, top: 6, bottom: 14},
            {tag: "switcher, another wallet", props: {isFromMine: false, walletId: 8}, glow: false, top: 0, bottom: 8},
            {tag: "wallet list page", props: {isFromMine: true}, glow: false, top: 0, bottom: 8},
            {tag: "management page", props: {}, glow: false, top: 0, bottom: 8},
        ]
    }

    function test_walletCardGlow(data) {
        const card = createTemporaryObject(walletCard, stage, data.props)
        compare(card.glowing, data.glow)
        compare(card.topMargin, Ui.h(data.top))
        compare(card.bottomMargin, Ui.h(data.bottom))
        compare(card.height, Ui.h(data.top + 116 + data.bottom))
        compare(findChild(card, "glowFrame") !== null, data.glow)
    }

    function test_walletCardTexts() {
        const card = createTemporaryObject(walletCard, stage, {prefix: "≈ "})
        tryVerify(() => findChild(card, "address") !== null)
        compare(findChild(card, "address").text, "N7dKq2LmP...EfGjN8pQr")
        compare(findChild(card, "fiat").text, "≈ " + GlobalDataSp.currencySymbol() + "1.23")
        compare(findChild(card, "walletName").text, "Main [Watch]")
    }

    // A long watch-only title is cut in its name: the mark stays whole.
    function test_walletTitleKeepsTheWatchMark() {
        const mark = " [" + Tr.t("watch_wallet") + "]"
        const card = createTemporaryObject(walletCard, stage,
                                           {walletName: "A wallet with a very long name indeed" + mark, walletType: 0})
        let title = null
        tryVerify(() => (title = findChild(card, "walletName")) !== null)
        const name = findChild(title, "titleName")
        const shownMark = findChild(title, "titleMark")
        verify(shownMark.visible)
        compare(shownMark.text, mark)
        verify(!shownMark.truncated)
        verify(name.truncated)
        verify(shownMark.x + shownMark.implicitWidth <= title.width + 0.5)
        // An ordinary wallet's title is all name.
        const plain = createTemporaryObject(walletCard, stage, {walletName: "Plain", walletType: 1})
        tryVerify(() => findChild(plain, "walletName") !== null)
        verify(!findChild(findChild(plain, "walletName"), "titleMark").visible)
    }

    TextInput { id: clipboardProbe; visible: false }

    function clipboardText() {
        clipboardProbe.text = ""
        clipboardProbe.paste()
        return clipboardProbe.text
    }

    function test_walletCardCopiesTheFullAddress() {
        const card = createTemporaryObject(walletCard, stage)
        tryVerify(() => findChild(card, "addressTap") !== null)
        waitForRendering(card)
        mouseClick(findChild(card, "addressTap"))
        tryVerify(() => clipboardText() === "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr", 1000)
        mouseClick(findChild(card, "nameTap"))
        tryVerify(() => clipboardText() === "Main [Watch]", 1000)
    }

    Component {
        id: glow
        BreathingGlowingButton { width: 300; height: 116 }
    }

    function test_glowBreathesOnceThenStops() {
        const frame = createTemporaryObject(glow, stage)
        verify(!frame.stopped)
        tryVerify(() => frame.glow > 1, 3000)
        findChild(frame, "stopTimer").interval = 10
        findChild(frame, "stopTimer").restart()
        tryVerify(() => frame.stopped)
        compare(frame.glow, 0)
    }

    Component {
        id: refreshList
        Item {
            property alias list: list
            property alias header: header
            width: 300
            height: 400
            ListView {
                id: list
                anchors.fill: parent
                model: 30
                delegate: Rectangle { width: 300; height: 40; border.color: "#eeeeee" }
            }
            RefreshHeader { id: header; target: list; property int refreshes: 0; onRefresh: ++refreshes }
        }
    }

    function test_pullToRefresh() {
        const holder = createTemporaryObject(refreshList, stage)
        waitForRendering(holder)
        // A short pull does nothing.
        mouseDrag(holder.list, 150, 100, 0, 30, Qt.LeftButton, Qt.NoModifier, 20)
        compare(holder.header.refreshes, 0)
        tryCompare(holder.list, "verticalOvershoot", 0)
        // Past the trigger distance, letting go refreshes once.
        mouseDrag(holder.list, 150, 50, 0, 250, Qt.LeftButton, Qt.NoModifier, 20)
        compare(holder.header.refreshes, 1)
        verify(holder.header.refreshing)
        verify(findChild(holder.header, "refreshDisc").visible)
        holder.header.refreshCompleted()
        verify(holder.header.refreshing)                  // stays 500 ms more
        tryCompare(holder.header, "refreshing", false, 1000)
    }

    Component {
        id: categoryDropdown
        DropDownButtonWidget {
            property var picks: []
            width: 200
            items: ["Wallet", "Exchange", "Game"]
            onChange: text => picks.push(text)
            TovText { anchors.centerIn: parent; text: "Category" }
        }
    }

    function test_dropDownButtonReportsAndCloses() {
        const dropdown = createTemporaryObject(categoryDropdown, stage)
        mouseClick(findChild(dropdown, "dropdownButton"))
        tryVerify(() => dropdown.open)
        const row = findChild(dropdown.menu.contentItem, "dropdownRow1")
        tryVerify(() => row.y > 0)            // laid out under the first row
        mouseClick(row)
        compare(dropdown.picks, ["Exchange"])
        tryVerify(() => !dropdown.open)
    }

    Component {
        id: originLine
        Item {
            property alias line: line
            BridgeOriginLine { id: line }   // as wide as its box
        }
    }

    // The origin of a page that asks the wallet is one line: never broken
    // inside its port or host; where it does not fit, only the host's middle
    // goes.
    function test_originLineKeepsTheOriginWhole_data() {
        return [
            {tag: "loopback, room to spare", origin: "http://127.0.0.1:45123", width: 300, whole: true},
            {tag: "loopback, narrow", origin: "http://127.0.0.1:45123", width: 140, whole: false},
            {tag: "long host", origin: "https://pay.wallet-connect.swap.example:8443", width: 220, whole: false},
        ]
    }

    function test_originLineKeepsTheOriginWhole(data) {
        const line = createTemporaryObject(originLine, stage, {width: data.width}).line
        line.origin = data.origin
        const origin = findChild(line, "origin")
        compare(origin.lineCount, 1)
        verify(origin.contentWidth <= origin.width, origin.text)
        const scheme = data.origin.slice(0, data.origin.indexOf("://") + 3)
        const port = data.origin.slice(data.origin.lastIndexOf(":"))
        verify(origin.text.startsWith(scheme), origin.text)
        verify(origin.text.endsWith(port), origin.text)
        compare(origin.text === data.origin, data.whole)
        // The words around it stay apart from it; a reader hears them together.
        compare(findChild(line, "originLead").text.indexOf(data.origin), -1)
        compare(line.Accessible.name, Tr.t("bridge_requested_by", [data.origin]))
    }
}
