import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The address book by taps on the real pages: add an entry, pick it (the
// list closes), then manage it: the sheet's edit opens the filled form,
// a new name is saved and shown, and the entry is deleted after the
// question.
TestCase {
    id: test
    name: "AddressBookPages"
    when: windowShown
    width: 406
    height: 884

    readonly property string alice: "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK"   // "abandon ... about"

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    property var stage: null

    function init() {
        stage = createTemporaryObject(stageComponent, test.Window.window.contentItem)
        Navigator.replaceAll("/mainHome")
    }

    // No page slides: the stage drops input meanwhile.
    function still() {
        tryVerify(() => !findChild(stage, "transitionShield").enabled, 3000, "the stage stands still")
    }

    function cleanup() {
        Navigator.replaceAll("/mainHome")
        Waits.stageStill(test)
    }

    function find(name) {
        let target = null
        tryVerify(() => {
            target = findChild(Navigator.topPage(), name)
            return target !== null && target.visible
        }, 3000, name)
        return target
    }

    function tap(name) {
        const target = find(name)
        still()
        mouseClick(target)
        Waits.tapAnswered(test, target)
    }

    function typeInto(fieldName, text) {
        const input = findChild(find(fieldName), "input")
        still()
        input.forceActiveFocus()
        input.selectAll()
        for (const c of text)
            keyClick(c)
    }

    function showsText(item, text) {
        if (!item)
            return false
        if (item.text === text)
            return true
        for (let i = 0; i < item.children.length; ++i) {
            if (showsText(item.children[i], text))
                return true
        }
        return false
    }

    function open(route, args) {
        verify(Navigator.push(route, args || {}))
        Waits.stageStill(test)
        return Navigator.topPage()
    }

    function test_addPickEditDelete() {
        let book = open("/addressBook")
        verify(find("emptyView").visible)

        tap("addButton")
        tryCompare(Navigator, "current", "/addAddress")
        const save = find("saveButton")
        typeInto("addressField", "N123")
        verify(Navigator.topPage().controller.isAddressError)
        verify(!save.enabled)
        compare(find("addressError").text, Tr.t("address_wrong_length"))
        // One character off: the checksum tells, and nothing can be saved.
        typeInto("addressField", test.alice.slice(0, -1) + "L")
        compare(find("addressError").text, Tr.t("address_checksum_mismatch"))
        typeInto("nameField", "Alice")
        verify(!save.enabled)
        typeInto("addressField", test.alice)
        typeInto("nameField", "Alice")
        typeInto("desField", "Rent")
        verify(save.enabled)
        tap("saveButton")
        tryCompare(Navigator, "current", "/addressBook")
        Waits.stageStill(test)
        compare(book.controller.entryCount, 1)
        verify(!findChild(book, "emptyView").visible)

        // Picking: a tap closes the list.
        tap("entry0")
        tryCompare(Navigator, "current", "/mainHome")

        // Managing: the sheet's "edit" opens the filled form.
        book = open("/addressBook", {fromMine: true})
        tap("entry0")
        tryVerify(() => findChild(Navigator.topPage(), "sheetItem1") !== null)
        tap("sheetItem1")
        tryCompare(Navigator, "current", "/editAddress")
        compare(findChild(find("addressField"), "input").text, test.alice)
        compare(findChild(find("nameField"), "input").text, "Alice")
        typeInto("nameField", "Alice B")
        tap("saveButton")
        tryCompare(Navigator, "current", "/addressBook")
        Waits.stageStill(test)
        verify(showsText(findChild(book, "entry0"), "Alice B"))

        // Delete after the question.
        tap("entry0")
        tryVerify(() => findChild(Navigator.topPage(), "sheetItem1") !== null)
        tap("sheetItem1")
        tryCompare(Navigator, "current", "/editAddress")
        tap("deleteButton")
        tryVerify(() => findChild(Navigator.topPage(), "rightButton") !== null)
        tap("rightButton")
        tryCompare(Navigator, "current", "/addressBook")
        Waits.stageStill(test)
        compare(book.controller.entryCount, 0)
        verify(find("emptyView").visible)
    }

    // A whole address fits its field, clear of the scan icon: none of it
    // scrolls out of sight.
    function test_addressFitsItsField_data() {
        return [{tag: "add", route: "/addAddress"}, {tag: "edit", route: "/editAddress"}]
    }

    function test_addressFitsItsField(data) {
        open(data.route)
        typeInto("addressField", test.alice)
        const input = findChild(find("addressField"), "input")
        compare(input.text, test.alice)
        verify(input.contentWidth <= input.width - input.leftPadding - input.rightPadding,
               input.contentWidth + " > " + (input.width - input.leftPadding - input.rightPadding))
        const scan = findChild(find("addressField"), "scan")
        verify(input.mapToItem(null, input.width - input.rightPadding, 0).x <= scan.mapToItem(null, 0, 0).x)
    }

    // The entries' actions without a tap: the arrows and Enter in managing
    // mode, a right click (and the menu key) in both modes.
    function test_keyboardAndRightClick() {
        let book = open("/addressBook", {fromMine: true})
        tap("addButton")
        tryCompare(Navigator, "current", "/addAddress")
        typeInto("addressField", test.alice)
        typeInto("nameField", "Alice")
        tap("saveButton")
        tryCompare(Navigator, "current", "/addressBook")
        Waits.stageStill(test)
        compare(book.controller.entryCount, 1)

        const list = findChild(book, "addressList")
        list.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 0)
        verify(findChild(book, "entryFocusRing").visible)
        keyClick(Qt.Key_Return)
        tryVerify(() => findChild(Navigator.topPage(), "sheetItem1") !== null)
        tap("sheetItem1")
        tryCompare(Navigator, "current", "/editAddress")
        compare(findChild(find("addressField"), "input").text, test.alice)
        Navigator.back()
        tryCompare(Navigator, "current", "/addressBook")
        Waits.stageStill(test)

        // Picking: a right click offers the actions and picks nothing.
        Navigator.back()
        book = open("/addressBook")
        const entry = find("entry0")
        mouseClick(entry, entry.width / 2, entry.height / 2, Qt.RightButton)
        tryVerify(() => findChild(Navigator.topPage(), "sheetItem0") !== null)
        compare(book.controller.entryCount, 1)
        tap("sheetItem0")
        tryCompare(Navigator, "current", "/addressBook")
        verify(Navigator.topPage() === book)
    }
}
