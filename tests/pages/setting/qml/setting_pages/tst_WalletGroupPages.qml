import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The wallet groups and the report by taps on the real pages: a group is
// added through its form and listed, then renamed (a cleared name disables
// "Delete"); the report opens with its count row.
TestCase {
    id: test
    name: "WalletGroupPages"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    property var stage: null

    function init() {
        stage = createTemporaryObject(stageComponent, test.Window.window.contentItem)
        Navigator.replaceAll("/mainHome")
    }

    function cleanup() {
        Navigator.replaceAll("/mainHome")
        Waits.stageStill(test)
    }

    function still() {
        tryVerify(() => !findChild(stage, "transitionShield").enabled, 3000, "the stage stands still")
    }

    function find(name, within) {
        let target = null
        tryVerify(() => {
            target = findChild(within || Navigator.topPage(), name)
            return target !== null && target.visible
        }, 3000, name)
        return target
    }

    function tap(name, within) {
        const target = find(name, within)
        still()
        mouseClick(target)
        Waits.tapAnswered(test, target)
    }

    function typeInto(fieldName, text) {
        const input = findChild(find(fieldName), "input")
        still()
        input.forceActiveFocus()
        input.selectAll()
        keyClick(Qt.Key_Backspace)
        for (const c of text)
            keyClick(c)
    }

    // The title of the list's card at `index`, looked up again on each try:
    // a reloaded list makes its cards anew.
    function expectCardTitle(list, index, title) {
        tryVerify(() => {
            const card = findChild(list, "groupCard" + index)
            const text = card ? findChild(card, "groupTitle") : null
            return text !== null && text.text === title
        }, 5000, "card " + index + " reads \"" + title + "\"")
    }

    function test_addRenameDeleteGroup() {
        verify(Navigator.push("/walletGroup"))
        const list = Navigator.topPage()
        const before = list.controller.groupList.count
        tap("addButton")
        tryCompare(Navigator, "current", "/addWalletGroup")
        typeInto("nameField", "Travel")
        tap("saveButton")
        tryCompare(Navigator, "current", "/walletGroup")
        tryVerify(() => list.controller.groupList.count === before + 1)

        expectCardTitle(list, before, "Travel (0)")
        tap("modifyButton", find("groupCard" + before, list))
        tryCompare(Navigator, "current", "/editWalletGroup")
        typeInto("nameField", "")
        verify(!find("deleteButton").enabled)   // no name, no delete
        typeInto("nameField", "Trips")
        tap("saveButton")
        tryCompare(Navigator, "current", "/walletGroup")
        expectCardTitle(list, before, "Trips (0)")
    }

    // A default group's name, of any language and case, is refused under
    // the field; nothing is stored.
    function test_defaultNameIsRefused() {
        verify(Navigator.push("/walletGroup"))
        const list = Navigator.topPage()
        const before = list.controller.groupList.count
        tap("addButton")
        tryCompare(Navigator, "current", "/addWalletGroup")
        verify(!findChild(Navigator.topPage(), "nameError").visible)
        typeInto("nameField", "default")
        compare(find("nameError").text, Tr.t("group_name_reserved"))
        tap("saveButton")
        compare(Navigator.current, "/addWalletGroup")
        typeInto("nameField", "Defaults")
        verify(!findChild(Navigator.topPage(), "nameError").visible)
        Navigator.back()
        tryCompare(Navigator, "current", "/walletGroup")
        compare(list.controller.groupList.count, before)
    }

    function test_reportOpens() {
        verify(Navigator.push("/walletReport"))
        const row = find("countRow")
        verify(findChild(row, "label").text.length > 0)
        compare(findChild(row, "value").text, String(Navigator.topPage().controller.ordinaryWalletCount))
    }
}
