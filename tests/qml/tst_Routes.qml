import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell

// Every route of the table opens on the real route stage, with its page (or
// the placeholder that names it), and closes again, without a QML warning.
TestCase {
    id: test
    name: "Routes"
    when: windowShown
    width: 375
    height: 812

    Component {
        id: stageComponent
        RouteStage { width: 375; height: 812 }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_everyRouteOpens() {
        createTemporaryObject(stageComponent, test)
        compare(Navigator.routeNames.length, 84)
        verify(Navigator.replaceAll("/mainHome"))
        for (const name of Navigator.routeNames) {
            verify(Navigator.push(name, {from: "tst_Routes"}), name)
            compare(Navigator.current, name)
            const page = Navigator.topPage()
            verify(page, name)
            compare(page.routeName, name)
            compare(page.parent.parent.parent === null, false)
            wait(Navigator.transitionDuration / 4)
            Navigator.back()
        }
        compare(Navigator.stack, ["/mainHome"])
        // Disposal (pages and controllers) runs after the closing slide.
        wait(Navigator.transitionDuration * 2)
    }

    function test_placeholderNamesItsRouteAndController() {
        createTemporaryObject(stageComponent, test)
        verify(Navigator.replaceAll("/tokenDeploy", {tokenId: 7}))
        const page = Navigator.topPage()
        compare(page.routeName, "/tokenDeploy")
        compare(page.pageType, "TokenDeployPage")
        compare(page.controller.typeName, "TokenDeployController")
        compare(page.routeArguments.tokenId, 7)
        // A page that looks its controller up gets it the same way.
        verify(Navigator.open("/walletGroup"))
        compare(Navigator.topPage().controller.typeName, "WalletGroupController")
        verify(Controllers.isRegistered("WalletSettingController"))
    }

    function test_unknownRouteIsIgnored() {
        ignoreWarning(/no route named \/welcomePage/)
        const before = Navigator.stack
        verify(!Navigator.open("/welcomePage"))
        compare(Navigator.stack, before)
        ignoreWarning(/no controller registered as NoSuchController/)
        compare(Controllers.find("NoSuchController"), null)
    }
}
