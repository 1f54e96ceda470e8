import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Services
import Corvid.Shell
import "../../../../qml/Waits.js" as Waits

// The listing application by keys and taps on the real pages: the typed
// texts reach the form, the introduction counts its characters, a commit
// without a category says so, the logo tile tells that this deployment has
// no object store, and the confirmation page leads back.
TestCase {
    id: test
    name: "ListingPages"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    SignalSpy {
        id: toasts
        target: ToastUtil
        signalName: "toastRequested"
    }

    property var stage: null

    function init() {
        stage = createTemporaryObject(stageComponent, test.Window.window.contentItem)
        verify(Navigator.replaceAll("/WelcomePage"))
        Waits.stageStill(test)
        toasts.clear()
    }

    function cleanup() {
        Navigator.replaceAll("/WelcomePage")
        Waits.stageStill(test)
    }

    function still() {
        tryVerify(() => !findChild(stage, "transitionShield").enabled, 3000, "the stage stands still")
    }

    function find(name) {
        let target = null
        tryVerify(() => {
            target = findChild(Navigator.topPage(), name)
            return target !== null && target.visible
        }, 3000, name)
        return target
    }

    // The form scrolls: a control below the window is brought into it first,
    // as a user scrolls to it.
    function reveal(target) {
        for (let flick = target.parent; flick; flick = flick.parent) {
            if (flick.contentItem === undefined || flick.contentY === undefined || flick.flick === undefined)
                continue
            const top = target.mapToItem(flick.contentItem, 0, 0).y
            if (top + target.height > flick.contentY + flick.height)
                flick.contentY = Math.min(top + target.height - flick.height,
                                          Math.max(0, flick.contentHeight - flick.height))
            return
        }
    }

    function tap(name) {
        const target = find(name)
        reveal(target)
        still()
        mouseClick(target)
        Waits.tapAnswered(test, target)
    }

    function typeInto(fieldName, inputName, text) {
        const input = findChild(find(fieldName), inputName)
        verify(input !== null, fieldName)
        still()
        input.forceActiveFocus()
        input.selectAll()
        for (const c of text)
            keyClick(c)
    }

    // The newest toast after `action`; the category fetch, which has no
    // directory here, may toast on its own meanwhile.
    function toastAfter(action) {
        const before = toasts.count
        action()
        tryVerify(() => toasts.count > before, 3000, "a toast")
        return toasts.signalArguments[toasts.count - 1][0]
    }

    function open(route) {
        verify(Navigator.push(route, {}))
        Waits.stageStill(test)
        return Navigator.topPage()
    }

    function test_fillCommitAndReview() {
        const page = open("/applyAdmission")
        const form = page.controller
        compare(find("categoryText").text, Tr.t("select_category_application"))

        typeInto("urlField", "input", "https://swap.example")
        typeInto("nameField", "input", "Swap")
        typeInto("emailField", "input", "owner@swap.example")
        typeInto("descField", "area", "Swap tokens")
        compare(form.url, "https://swap.example")
        compare(form.name, "Swap")
        compare(form.email, "owner@swap.example")
        compare(form.desc, "Swap tokens")
        compare(findChild(find("descField"), "counter").text, "11/1000")

        // The first missing piece is named; the texts stay.
        compare(toastAfter(() => tap("commitButton")), Tr.t("select_category_application"))
        compare(form.name, "Swap")
        compare(Navigator.current, "/applyAdmission")

        // This deployment names no object store.
        verify(!form.uploadAvailable)
        compare(find("logoNote").text, Tr.t("logo_upload_unavailable"))
        compare(toastAfter(() => tap("addLogo")), Tr.t("logo_upload_unavailable"))

        // Back leaves the form: nothing is uploading.
        tap("backButton")
        tryCompare(Navigator, "current", "/WelcomePage")
    }

    // Names stop at 100 characters and introductions at 1000 as they are
    // typed: the fields show what the form keeps.
    function test_longTextsAreCutWhileTyping() {
        const page = open("/applyAdmission")
        const form = page.controller
        typeInto("nameField", "input", "n".repeat(105))
        compare(findChild(find("nameField"), "input").text.length, 100)
        compare(form.name.length, 100)
        typeInto("enNameField", "input", "e".repeat(105))
        compare(findChild(find("enNameField"), "input").text.length, 100)
        compare(form.enName.length, 100)

        form.desc = "d".repeat(995)
        const area = findChild(find("descField"), "area")
        area.forceActiveFocus()
        area.cursorPosition = area.length
        for (let i = 0; i < 10; ++i)
            keyClick("x")
        compare(area.text.length, 1000)
        compare(form.desc.length, 1000)
        compare(findChild(find("descField"), "counter").text, "1000/1000")
    }

    function test_reviewLeadsBack() {
        open("/applyAdmission")
        open("/applyReview")
        compare(find("reviewText").text, Tr.t("application_review"))
        tap("reviewBackButton")
        tryCompare(Navigator, "current", "/applyAdmission")
    }
}
