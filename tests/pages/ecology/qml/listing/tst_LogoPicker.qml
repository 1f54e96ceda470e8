import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The logo tile of the listing form opens a file picker in the window, as
// a person sees it: it lists the pictures of a folder and no other file,
// a logo chosen in it goes to the object store, and a picker closed
// without a choice leaves the form as it was.
TestCase {
    id: test
    name: "LogoPicker"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    property var stage: null
    property var page: null

    function init() {
        stage = createTemporaryObject(stageComponent, test.Window.window.contentItem)
        verify(Navigator.replaceAll("/WelcomePage"))
        verify(Navigator.push("/applyAdmission", {}))
        Waits.stageStill(test)
        page = Navigator.topPage()
        verify(page.controller.uploadAvailable)
    }

    function cleanup() {
        Navigator.replaceAll("/WelcomePage")
        Waits.stageStill(test)
    }

    // Taps the logo tile and waits for the picker to show in the window.
    function openPicker() {
        const picker = findChild(page, "logoPicker")
        verify(picker !== null)
        picker.folder = testFolder
        // The tile is the form's last field: scrolled into the window.
        const form = findChild(page, "form")
        form.contentY = Math.max(0, form.contentHeight - form.height)
        const tile = findChild(page, "addLogo")
        tryVerify(() => tile.visible && tile.mapToItem(null, 0, 0).y + tile.height <= test.height)
        mouseClick(tile)
        Waits.tapAnswered(test, tile)
        tryVerify(() => picker.opened, 3000, "the picker opens")
        const list = findChild(test.Window.window.contentItem, "fileList")
        verify(list !== null, "the picker is drawn in the window")
        return {picker: picker, list: list}
    }

    // The row of the list showing `name`, once the folder is read.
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

    function listed(list) {
        const names = []
        for (let i = 0; i < list.count; ++i) {
            list.currentIndex = i
            names.push(String(list.currentItem.file).split("/").pop())
        }
        return names
    }

    function test_pickedLogoUploads() {
        const shown = openPicker()
        const logo = row(shown.list, "logo.png")
        compare(listed(shown.list), ["logo.png"], "pictures only")
        mouseClick(logo)
        keyClick(Qt.Key_Return)
        tryVerify(() => !shown.picker.opened, 3000, "the picker closes")
        tryVerify(() => page.controller.uploadInFlight, 3000, "the logo is on its way")
        verify(page.controller.logoPath.endsWith("/logo.png"), page.controller.logoPath)
    }

    function test_closedPickerPicksNothing() {
        const shown = openPicker()
        row(shown.list, "logo.png")
        keyClick(Qt.Key_Escape)
        tryVerify(() => !shown.picker.opened, 3000, "the picker closes")
        compare(page.controller.logoPath, "")
        verify(!page.controller.uploadInFlight)
        compare(Navigator.current, "/applyAdmission")
    }
}
