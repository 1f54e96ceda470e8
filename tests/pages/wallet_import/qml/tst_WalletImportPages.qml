import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../qml/Waits.js" as Waits

// The restore and watch-only forms driven as a user does: typing into the
// fields and tapping the buttons of the real pages on the route stage.
TestCase {
    id: test
    name: "WalletImportPages"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    // The stage on the window itself: a TestCase is not a visible item.
    function init() {
        createTemporaryObject(stageComponent, test.Window.window.contentItem)
        Navigator.replaceAll("/mainHome")
    }

    // No page of these forms outlives its test.
    function cleanup() {
        Navigator.replaceAll("/mainHome")
        Waits.stageStill(test)
    }

    function typeInto(item, text) {
        item.forceActiveFocus()
        for (const c of text)
            keyClick(c)
    }

    function open(route, args) {
        verify(Navigator.push(route, args || {}))
        Waits.stageStill(test)
        return Navigator.topPage()
    }

    function test_restoreWordsAreCutToTwelve() {
        const page = open("/walletImport", {importType: 0})
        const area = findChild(findChild(page, "restoreField"), "area")
        typeInto(area, "a b c d e f g h i j k l m n")
        compare(area.text, "a b c d e f g h i j k l")
        verify(page.controller.textValid)
        const next = findChild(page, "nextButton")
        verify(!next.enabled)
        typeInto(findChild(findChild(page, "nameField"), "input"), "Old")
        verify(next.enabled)
    }

    function test_watchAddressIsChecked() {
        const page = open("/walletObserve")
        const area = findChild(findChild(page, "addressField"), "area")
        typeInto(area, "N123")
        verify(page.controller.addressError)
        verify(!findChild(page, "addButton").enabled)
        compare(findChild(page, "addressError").text, Tr.t("address_wrong_length"))
        // One character off: the checksum tells.
        area.selectAll()
        typeInto(area, "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVL")
        compare(findChild(page, "addressError").text, Tr.t("address_checksum_mismatch"))
        area.selectAll()
        typeInto(area, "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK")
        verify(!findChild(page, "addressError").visible)
    }
}
