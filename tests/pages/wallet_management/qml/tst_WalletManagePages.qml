import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell

// Wallet management's main path as a user takes it: a watched address is
// added, renamed through the name row's dialog, and deleted through the
// confirmation card, which as the last wallet ends on the first-run choice.
// The sites a page connected to a wallet are listed on its page and removed
// there one by one.
TestCase {
    id: test
    name: "WalletManagePages"
    when: windowShown
    width: 406
    height: 884

    Component {
        id: stageComponent
        RouteStage { width: test.width; height: test.height }
    }

    function init() {
        createTemporaryObject(stageComponent, test.Window.window.contentItem)
        Navigator.replaceAll("/mainHome")
    }

    function cleanup() {
        Navigator.replaceAll("/mainHome")
        wait(Navigator.transitionDuration * 2)
    }

    function typeInto(item, text) {
        item.forceActiveFocus()
        for (const c of text)
            keyClick(c)
    }

    function open(route, args) {
        verify(Navigator.push(route, args || {}))
        wait(Navigator.transitionDuration * 2)
        return Navigator.topPage()
    }

    function test_renameThenDeleteTheLastWallet() {
        let page = open("/walletObserve")
        typeInto(findChild(findChild(page, "addressField"), "area"), "NQ25WdtDtzgij83tqGvSy7Q8ivk1bc7kVK")
        typeInto(findChild(findChild(page, "nameField"), "input"), "Watcher")
        mouseClick(findChild(page, "addButton"))
        tryCompare(Navigator, "current", "/mainHome")

        page = open("/walletManage")
        compare(page.controller.walletName, "Watcher")
        // Escape leaves as the back button does.
        const depth = Navigator.stack.length
        keyClick(Qt.Key_Escape)
        tryCompare(Navigator, "current", "/mainHome")
        wait(Navigator.transitionDuration * 2)
        compare(Navigator.stack.length, depth - 1)
        page = open("/walletManage")
        verify(page.controller.watchOnly)
        // A watched address has no key rows; only the name row has a subtitle.
        verify(!findChild(page, "keyRow").visible)
        verify(findChild(findChild(page, "nameRow"), "subtitle").visible)
        verify(!findChild(findChild(page, "groupRow"), "subtitle").visible)

        mouseClick(findChild(page, "nameRow"))
        wait(Navigator.transitionDuration * 2)
        let dialog = Navigator.topPage()
        const input = findChild(dialog, "input")
        input.selectAll()
        typeInto(input, "Renamed")
        mouseClick(findChild(dialog, "confirmButton"))
        tryCompare(page.controller, "walletName", "Renamed")
        tryCompare(findChild(findChild(page, "nameRow"), "subtitle"), "text", "Renamed")

        const deleteButton = findChild(page, "deleteButton")
        tryVerify(() => Navigator.topPage() === page)
        // The name's toast goes first: it lies over the middle of the window.
        wait(2600)
        mouseClick(deleteButton)
        tryVerify(() => Navigator.topPage() !== page)
        wait(Navigator.transitionDuration * 2)
        dialog = Navigator.topPage()
        verify(findChild(dialog, "deleteCard"))
        // Nothing to back up: the card does not ask for a back-up.
        compare(findChild(dialog, "deleteMessage").text, Tr.t("delete_watch_wallet_tips"))
        mouseClick(findChild(dialog, "deleteConfirmButton"))
        tryCompare(Navigator, "current", "/guideSelect")
        compare(Navigator.stack.length, 1)
    }

    function test_connectedSitesListedAndRemoved() {
        let page = open("/walletObserve")
        const address = "NhAFDarHwKy6sRQ5ycnUmzgMiyGr9eqbXH"
        typeInto(findChild(findChild(page, "addressField"), "area"), address)
        typeInto(findChild(findChild(page, "nameField"), "input"), "Sites")
        mouseClick(findChild(page, "addButton"))
        tryCompare(Navigator, "current", "/mainHome")
        // As the browser's connect leaves them.
        verify(testConnectedOrigins.add(address, "https://swap.example"))
        verify(testConnectedOrigins.add(address, "http://127.0.0.1:45123"))

        page = open("/walletManage")
        const section = findChild(page, "connectedSites")
        verify(section.visible)
        const rows = () => findChildren(section, "connectedOrigin").filter(row => row.visible)
        tryCompare(rows(), "length", 2)
        compare(rows().map(row => row.origin), ["https://swap.example:443", "http://127.0.0.1:45123"])

        mouseClick(findChildren(section, "removeOrigin")[0])
        tryCompare(page.controller.connectedOrigins, "length", 1)
        tryVerify(() => rows().length === 1 && rows()[0].origin === "http://127.0.0.1:45123")
        compare(testConnectedOrigins.of(address), ["http://127.0.0.1:45123"])

        // The last one gone, so is the list.
        mouseClick(findChildren(section, "removeOrigin").filter(button => button.visible)[0])
        tryVerify(() => !section.visible)
        compare(testConnectedOrigins.of(address), [])

        // Leaves no wallet for the next test.
        page.controller.deleteWalletFunc()
        tryCompare(Navigator, "current", "/guideSelect")
    }

    function findChildren(parent, name) {
        const found = []
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name)
                    found.push(child)
                walk(child)
            }
        }
        walk(parent)
        return found
    }
}
