import QtQuick
import QtTest
import Corvid.Kit
import Corvid.Shell
import "Waits.js" as Waits

// Every route of the table opens on the real route stage, with its page (or
// the placeholder that names it), and closes again, without a QML warning.
// The routes come from the table itself (`testRoutes`), so a new route is
// walked here without a change to this file.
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

    function pageName(route) {
        return route.page.split("/")[1]
    }

    function test_navigatorHasTheTable() {
        compare(Navigator.routeNames, testRoutes.map(route => route.name))
        // The binding, which runs before a route is built, registers every controller.
        createTemporaryObject(stageComponent, test)
        verify(Navigator.replaceAll("/mainHome"))
        for (const type of testControllerTypes)
            verify(Controllers.isRegistered(type), type)
    }

    function test_everyRouteOpens() {
        createTemporaryObject(stageComponent, test)
        verify(testRoutes.length > 0)
        verify(Navigator.replaceAll("/mainHome"))
        for (const route of testRoutes) {
            const name = route.name
            verify(Navigator.push(name, {from: "tst_Routes"}), name)
            compare(Navigator.current, name)
            const page = Navigator.topPage()
            verify(page, name)
            compare(page.routeName, name)
            compare(page.parent.parent.parent === null, false)
            // A screen not built yet names its page and controller.
            if (!route.built) {
                compare(page.pageType, pageName(route), name)
                compare(page.controllerType, route.controller, name)
                if (route.controller !== "")
                    compare(page.controller.typeName, route.controller, name)
            }
            wait(Navigator.transitionDuration / 4)
            Navigator.back()
        }
        compare(Navigator.stack, ["/mainHome"])
        // Disposal (pages and controllers) runs after the closing slide.
        Waits.stageStill(test)
    }

    // Every route opens its real page: no screen is left as a placeholder.
    function test_everyRouteIsBuilt() {
        compare(testRoutes.filter(route => !route.built).map(route => route.name), [])
    }
}
