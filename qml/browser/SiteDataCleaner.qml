pragma Singleton
import QtQuick
import QtWebEngine
import Corvid.Browser

// Clears what origins keep in the browser's profile. The engine has no call
// for it, so a hidden view of the profile opens an empty document of each
// origin in turn (nothing loaded, its base address the origin's), whose
// script clears all the origin keeps (BrowserProfile.clearPage) and says so
// on its console; the origin is done once the disk holds nothing of its
// local storage either, which the engine writes a second later
// (BrowserProfile.settle), or after giveUp's time. It outlives the browser's
// page: the page that stored is gone, its scripts and open databases with
// it, before its origin is cleared. It is asked only for origins the profile
// holds data for; a new page waits only while an origin of its own host is
// left to clear (BrowserProfile.waitsForClearing), so its site finds nothing
// left. The view lives only while there is work.
QtObject {
    id: cleaner

    property var pending: []
    readonly property bool busy: pending.length > 0
    property WebEngineView view: null

    function clear(origins: list<string>) {
        const idle = !busy
        BrowserProfile.clearing(origins) // qmllint disable
        pending = pending.concat(origins)
        if (idle)
            next()
    }

    function next() {
        if (!busy) {
            view.destroy()
            view = null
            return
        }
        if (!view)
            view = viewKind.createObject(null)
        giveUp.restart()
        view.loadHtml(BrowserProfile.clearPage, pending[0] + "/") // qmllint disable
    }

    function done() {
        giveUp.stop()
        BrowserProfile.cleared(pending[0]) // qmllint disable
        pending = pending.slice(1)
        next()
    }

    // An origin whose document does not say it is done in time is left.
    readonly property Timer giveUp: Timer {
        interval: 15000
        onTriggered: cleaner.done()
    }

    readonly property Connections settled: Connections {
        target: BrowserProfile // qmllint disable
        function onSettled(origin: string) {
            if (cleaner.busy && origin === cleaner.pending[0])
                cleaner.done()
        }
    }

    readonly property Component viewKind: Component {
        WebEngineView {
            profile: BrowserProfile.profile // qmllint disable
            onJavaScriptConsoleMessage: (level, message) => {
                if (message === BrowserProfile.clearedLine && cleaner.busy) // qmllint disable
                    BrowserProfile.settle(cleaner.pending[0]) // qmllint disable
            }
        }
    }
}
