import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The file icon of both file imports opens the kit's file picker in the
// window, as a person sees it, listing files of any kind; the file chosen
// in it is the page's file, and a picker closed without a choice leaves
// the page as it was.
TestCase {
    id: test
    name: "ImportPicker"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    property var stage: null
    property var page: null

    function open(route) {
        stage = createTemporaryObject(stageComponent, test.Window.window.contentItem)
        verify(Navigator.replaceAll("/WelcomePage"))
        verify(Navigator.push(route, {}))
        Waits.stageStill(test)
        page = Navigator.topPage()
    }

    function cleanup() {
        Navigator.replaceAll("/WelcomePage")
        Waits.stageStill(test)
    }

    // Taps the file icon and waits for the picker to show in the window.
    function openPicker() {
        const picker = findChild(page, "filePicker")
        verify(picker !== null)
        picker.folder = testFolder
        const icon = findChild(page, "pickFileButton")
        mouseClick(icon)
        Waits.tapAnswered(test, icon)
        tryVerify(() => picker.opened, 3000, "the picker opens")
        const list = findChild(test.Window.window.contentItem, "fileList")
        verify(list !== null, "the picker is drawn in the window")
        return {picker: picker, list: list}
    }

    function row(list, name) {
        let found = null
        tryVerify(() => {
            for (let i = 0; i < list.count; ++i) {
                list.currentIndex = i
                if (String(list.currentItem.file).endsWith("/" + name)) {
                    found = list.currentItem
                    return true
                }
            }
            return false
        }, 5000, name + " is listed")
        return found
    }

    function test_pickedFileIsShown_data() {
        return [{tag: "back-up", route: "/walletImportData"}, {tag: "json file", route: "/walletImportJsonFile"}]
    }

    function test_pickedFileIsShown(data) {
        open(data.route)
        const shown = openPicker()
        mouseClick(row(shown.list, "notes.txt"))
        keyClick(Qt.Key_Return)
        tryVerify(() => !shown.picker.opened, 3000, "the picker closes")
        tryCompare(findChild(page, "fileName"), "text", "notes.txt")
    }

    function test_closedPickerPicksNothing() {
        open("/walletImportData")
        const before = findChild(page, "fileName").text
        const shown = openPicker()
        row(shown.list, "notes.txt")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !shown.picker.opened, 3000, "the picker closes")
        compare(findChild(page, "fileName").text, before)
        compare(Navigator.current, "/walletImportData")
    }
}
