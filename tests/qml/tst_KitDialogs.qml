import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "Waits.js" as Waits

// The kit's dialogs as dialog routes over the root view: what each control
// hands back to the opener, and that every control closes its dialog before
// it runs the caller's action.
TestCase {
    id: test
    name: "KitDialogs"
    when: windowShown

    property var root: null
    property var results: []

    Component {
        id: rootComponent
        Main {}
    }

    SignalSpy {
        id: toasts
        target: ToastUtil
        signalName: "toastRequested"
    }

    function init() {
        root = createTemporaryObject(rootComponent, null, {appController: testAppController, visible: true})
        // A base page that calls no service: the main page's wallet tab
        // loads balances, whose failures here would be toasts too.
        verify(Navigator.replaceAll("/WelcomePage"))
        results = []
        toasts.clear()
    }

    function record(result) {
        results.push(result === undefined ? "none" : result)
    }

    function open(type, properties) {
        const dialog = Dialogs.show(type, properties || {}, test.record)
        verify(dialog !== null, type)
        compare(Navigator.topPage(), dialog)
        // Laid out as the user would first see it.
        waitForRendering(dialog)
        still()
        return dialog
    }

    // No dialog fades in or out: the stage drops input meanwhile.
    function still() {
        tryVerify(() => !findChild(root, "transitionShield").enabled, 3000, "the stage stands still")
    }

    function child(dialog, name) {
        const item = findChild(dialog, name)
        verify(item !== null, name)
        return item
    }

    function closedWith(dialog, result) {
        tryCompare(test, "results", [result])
        verify(!Dialogs.isOpen(dialog))
        compare(Navigator.current, "/WelcomePage")
    }

    function test_customDialogLeftClosesWithFalse() {
        const dialog = open("CustomDialog", {title: "Delete?", message: "It goes for good."})
        mouseClick(child(dialog, "leftButton"))
        closedWith(dialog, false)
    }

    function test_customDialogRightWithoutActionStays() {
        const dialog = open("CustomDialog", {title: "Notice"})
        mouseClick(child(dialog, "rightButton"))
        Waits.tapAnswered(test, child(dialog, "rightButton"))
        verify(Dialogs.isOpen(dialog))
        compare(results, [])
    }

    function test_customDialogActionReplacesTheDefault() {
        let called = 0
        const dialog = open("CustomDialog", {title: "Notice", leftAction: () => ++called})
        mouseClick(child(dialog, "leftButton"))
        compare(called, 1)
        verify(Dialogs.isOpen(dialog))
        dialog.close(true)
        closedWith(dialog, true)
    }

    // A dialog asked to close under another route stays, and closes once it
    // is on top again; the route over it is never taken instead.
    function test_coveredDialogClosesWhenOnTopAgain() {
        const dialog = open("CustomDialog", {title: "Notice"})
        verify(Navigator.push("/walletSend"))
        dialog.close(true)
        compare(Navigator.current, "/walletSend")
        verify(!dialog.closed)
        compare(results, [])
        Navigator.back()
        compare(Navigator.topPage(), dialog)
        dialog.close(true)
        closedWith(dialog, true)
    }

    function test_walletCommonDialog_data() {
        return [
            {tag: "left: false", button: "leftButton", result: false, single: false},
            {tag: "right: true", button: "rightButton", result: true, single: false},
            {tag: "close mark: no result", button: "closeMark", result: "none", single: false},
            {tag: "single button: false", button: "leftButton", result: false, single: true},
        ]
    }

    function test_walletCommonDialog(data) {
        const dialog = open("WalletCommonDialog", {title: "Sent", message: "", singleButton: data.single})
        compare(child(dialog, "rightButton").visible, !data.single)
        mouseClick(child(dialog, data.button))
        closedWith(dialog, data.result)
    }

    function test_walletCommonDialogPicture_data() {
        return [
            {tag: "warning", properties: {type: WalletCommonDialog.Warning}, asset: "images/wallet_ic_common_warn.svg"},
            {tag: "fail", properties: {type: WalletCommonDialog.Fail}, asset: "images/wallet_ic_common_fail.svg"},
            {tag: "no type: success", properties: {}, asset: "images/wallet_ic_common_success.svg"},
        ]
    }

    function test_walletCommonDialogPicture(data) {
        const dialog = open("WalletCommonDialog", Object.assign({title: "x", message: ""}, data.properties))
        compare(child(dialog, "picture").asset, data.asset)
        dialog.close()
    }

    function test_editDialogEmptyToastsAndStays() {
        let confirmed = []
        const dialog = open("CustomEditDialogWidget", {title: "Wallet Password", hint: "Wallet Password",
                                                       confirmAction: text => confirmed.push(text)})
        mouseClick(child(dialog, "rightButton"))
        compare(toasts.count, 1)
        compare(toasts.signalArguments[0][0], I18n.t("please_enter_content"))
        verify(Dialogs.isOpen(dialog))
        compare(confirmed, [])
    }

    function test_editDialogHandsOverExactlyWhatWasTyped() {
        let confirmed = []
        let openWhenConfirmed = true
        let dialog = null
        dialog = open("CustomEditDialogWidget", {title: "Wallet Password", hint: "Wallet Password",
            confirmAction: text => { openWhenConfirmed = Dialogs.isOpen(dialog); confirmed.push(text) }})
        const input = child(dialog, "passwordInput").field
        tryVerify(() => input.activeFocus)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        keyClick(Qt.Key_Space)
        compare(input.text, "   ")
        keyClick(Qt.Key_Return)         // Enter confirms, as the right button does
        compare(confirmed, ["   "])
        verify(!openWhenConfirmed)
        compare(input.text, "")          // the field keeps no copy
        closedWith(dialog, "none")
    }

    function test_escapeClosesWithoutAResult() {
        const dialog = open("WalletCommonDialog", {title: "Sent", message: ""})
        keyClick(Qt.Key_Escape)
        closedWith(dialog, "none")
    }

    // Escape on the password prompt is its Cancel: the gate hears of it.
    function test_escapeOnThePasswordPromptCancels() {
        let cancelled = 0
        const dialog = open("CustomEditDialogWidget", {title: "Wallet Password", hint: "Wallet Password",
                                                       leftTapAction: () => ++cancelled})
        tryVerify(() => child(dialog, "passwordInput").field.activeFocus)
        keyClick(Qt.Key_Escape)
        compare(cancelled, 1)
        closedWith(dialog, "none")
    }

    function test_editDialogCancelClosesThenRunsLeftTap() {
        let openWhenTapped = true
        let dialog = null
        dialog = open("CustomEditDialogWidget", {title: "Wallet Password", hint: "Wallet Password",
            leftTapAction: () => { openWhenTapped = Dialogs.isOpen(dialog) }})
        mouseClick(child(dialog, "leftButton"))
        verify(!openWhenTapped)
        closedWith(dialog, "none")
    }

    // Puts text on the clipboard through a field of the test's own.
    TextInput { id: clipboardSource; visible: false }

    function copyToClipboard(text) {
        clipboardSource.text = text
        clipboardSource.selectAll()
        clipboardSource.copy()
    }

    function test_pasteIntoFiftyCharacterFields_data() {
        return [
            {tag: "password prompt", type: "CustomEditDialogWidget", field: "passwordInput", sub: true},
            {tag: "input dialog", type: "TovInputDialog", field: "input", sub: false},
        ]
    }

    function test_pasteIntoFiftyCharacterFields(data) {
        const sixty = "0123456789".repeat(6)
        copyToClipboard(sixty)
        const dialog = open(data.type, {title: "t", hint: "h", cancelText: "c", confirmText: "ok"})
        let input = child(dialog, data.field)
        if (data.sub)
            input = input.field
        input.forceActiveFocus()
        input.paste()
        compare(input.text, sixty.substring(0, 50))
        compare(input.text.length, 50)
        // Typing at the limit adds nothing; the caret stays at the end.
        keyClick(Qt.Key_A)
        compare(input.text, sixty.substring(0, 50))
        dialog.close()
    }

    function test_inputDialog() {
        let confirmed = []
        const dialog = open("TovInputDialog", {title: "Rename", hint: "Name", text: "Main",
                                               cancelText: "Cancel", confirmText: "OK",
                                               confirmAction: text => confirmed.push(text)})
        const input = child(dialog, "input")
        compare(input.text, "Main")
        input.text = ""
        mouseClick(child(dialog, "confirmButton"))
        compare(toasts.count, 1)
        verify(Dialogs.isOpen(dialog))
        input.text = "  two  "
        mouseClick(child(dialog, "confirmButton"))
        compare(confirmed, ["  two  "])
        closedWith(dialog, "none")
    }

    function test_inputDialogTapBesideCloses() {
        const dialog = open("TovInputDialog", {title: "Rename", cancelText: "Cancel", confirmText: "OK"})
        mouseClick(child(dialog, "barrier"), 5, 5)
        closedWith(dialog, "none")
    }

    function test_pullDialog() {
        let picks = []
        let confirmed = []
        const dialog = open("TovPullDialog", {title: "Move", cancelText: "Cancel", confirmText: "OK",
                                              currentValue: "Default", items: ["Default", "Savings"],
                                              changeAction: text => picks.push(text),
                                              confirmAction: text => confirmed.push(text)})
        const dropdown = child(dialog, "dropdown")
        compare(dropdown.shownText, "Default")
        mouseClick(findChild(dropdown, "dropdownButton"))
        tryVerify(() => dropdown.open)
        const item = findChild(dropdown.menu.contentItem, "dropdownItem1")
        tryVerify(() => item !== null && item.visible && item.height > 0)
        mouseClick(item)
        compare(picks, ["Savings"])
        compare(dropdown.shownText, "Savings")
        verify(Dialogs.isOpen(dialog))
        mouseClick(child(dialog, "confirmButton"))
        compare(confirmed, [""])
        closedWith(dialog, "none")
    }

    function test_pullDialogCancelCallsNothing() {
        let confirmed = []
        const dialog = open("TovPullDialog", {title: "Move", cancelText: "Cancel", confirmText: "OK",
                                              items: ["a"], confirmAction: text => confirmed.push(text)})
        mouseClick(child(dialog, "cancelButton"))
        closedWith(dialog, "none")
        compare(confirmed, [])
    }

    function test_alertDialog_data() {
        return [
            {tag: "warning look by default", normal: false, band: "#ff6c64", button: "confirmButton"},
            {tag: "normal look", normal: true, band: "#ffffff", button: "cancelButton"},
        ]
    }

    function test_alertDialog(data) {
        let calls = []
        let dialog = null
        dialog = TovDialogs.showTovAlertDialog("Cancel", "Confirm", "Delete the group?",
                                               () => calls.push(["confirm", Dialogs.isOpen(dialog)]), "Warning",
                                               {isNormalType: data.normal,
                                                onCancel: () => calls.push(["cancel", Dialogs.isOpen(dialog)])})
        verify(dialog)
        waitForRendering(dialog)
        still()
        compare(String(child(dialog, "band").color), data.band)
        compare(child(dialog, "title").color, data.normal ? TovColors.text : Qt.color("#ffffff"))
        mouseClick(child(dialog, "barrier"), 3, 3)   // beside the card: nothing
        verify(Dialogs.isOpen(dialog))
        mouseClick(child(dialog, data.button))
        compare(calls, [[data.button === "confirmButton" ? "confirm" : "cancel", false]])
    }

    function test_detailDialogShowsTheBody() {
        const body = "{\n  \"hash\": \"abc\"\n}"
        const dialog = TovDialogs.showTransDetailContextDialog("Close", "Copy", body, () => {}, "Data")
        verify(child(dialog, "body").visible)
        verify(!child(dialog, "message").visible)
        dialog.close()
    }

    function test_actionSheet() {
        let selected = []
        let dialog = null
        dialog = TovDialogs.showModelBottomSheet(["Copy address", "Edit"],
                                                  index => selected.push([index, Dialogs.isOpen(dialog)]))
        compare(dialog.sheetHeight, Ui.h(205))
        tryCompare(child(dialog, "sheetBody"), "slide", 0)
        mouseClick(child(dialog, "sheetItem1"))
        compare(selected, [[1, false]])
    }

    function test_bottomDrawer() {
        const dialog = Dialogs.show("TovBottomDrawer", {title: "Add wallet"}, test.record)
        tryCompare(child(dialog, "sheet"), "slide", 0)
        mouseClick(child(dialog, "closeMark"))
        closedWith(dialog, "none")
    }

    function test_bottomDrawerTapBesideCloses() {
        const dialog = Dialogs.show("TovBottomDrawer", {title: "Add wallet"}, test.record)
        tryCompare(child(dialog, "sheet"), "slide", 0)
        mouseClick(child(dialog, "barrier"), 10, 10)
        closedWith(dialog, "none")
    }

    function test_networkChoice_data() {
        return [
            {tag: "untouched: Mainnet", taps: [], network: "Mainnet"},
            {tag: "second, then first: Mainnet", taps: [1, 0], network: "Mainnet"},
            {tag: "second: Kelnet", taps: [1], network: "Kelnet"},
        ]
    }

    SignalSpy {
        id: reloads
        target: NetworkChoice
        signalName: "networkChosen"
    }

    function test_networkChoice(data) {
        reloads.clear()
        let actions = 0
        const dialog = open("SelectNetDialog", {action: () => ++actions})
        keyClick(Qt.Key_Escape)          // back does nothing
        mouseClick(child(dialog, "barrier"), 3, 3)
        verify(Dialogs.isOpen(dialog))
        for (const row of data.taps)
            mouseClick(child(dialog, "networkRow" + row))
        mouseClick(child(dialog, "confirmButton"))
        compare(reloads.count, 1)
        compare(reloads.signalArguments[0][0], data.network)
        compare(actions, 1)
        compare(toasts.count, 1)
        closedWith(dialog, "none")
    }

    function test_upgradeView_data() {
        return [
            {tag: "forced", force: 1, closePicture: false, openAfterUpgrade: true},
            {tag: "optional", force: 0, closePicture: true, openAfterUpgrade: false},
        ]
    }

    function test_upgradeView(data) {
        let updates = []
        let dialog = null
        dialog = open("UpgradeView", {versionNumberDesc: "V2.0.1", versionInfo: "Fixes", forceUpdate: data.force,
                                      updateAction: () => updates.push(Dialogs.isOpen(dialog))})
        compare(child(dialog, "closePicture").visible, data.closePicture)
        keyClick(Qt.Key_Escape)
        verify(Dialogs.isOpen(dialog))
        mouseClick(child(dialog, "upgradeButton"))
        compare(updates, [data.openAfterUpgrade])
        compare(Dialogs.isOpen(dialog), data.openAfterUpgrade)
        if (data.openAfterUpgrade)
            dialog.close()
    }

    function test_upgradeViewClosePicture() {
        let updates = 0
        const dialog = open("UpgradeView", {forceUpdate: 0, updateAction: () => ++updates})
        compare(child(dialog, "version").text, "")
        mouseClick(child(dialog, "closePicture"))
        closedWith(dialog, "none")
        compare(updates, 0)
    }

    // Plain text only: markup from outside is shown as it is.
    function test_outsideTextIsPlain() {
        const dialog = open("CustomDialog", {title: "<b>bold</b>", message: "<img src='x'>"})
        compare(child(dialog, "title").textFormat, Text.PlainText)
        compare(child(dialog, "message").textFormat, Text.PlainText)
        dialog.close()
    }
}
