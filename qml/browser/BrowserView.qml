import QtQuick
import QtWebChannel
import QtWebEngine
import Corvid.Browser
import Corvid.Ecology

// The web view of "/web_view": it reports to the controller what happens in
// the page and carries out what the controller asks. Every script goes into
// the main frame only. The page's requests reach the controller through a
// web channel that exists in the main frame alone, in a script world of the
// wallet's (UserWorld) that the page's own scripts cannot reach; console
// lines are reported but are never requests. The page's document.domain
// stays its own, no script opens a window without a click, and a page's
// beforeunload never keeps the user from going back. The profile is the
// browser's one, kept on disk, with no HTTP cache; the controller measures
// it on disk, and what it finds past the limit is cleared by
// SiteDataCleaner, which a new page waits for while it clears the page's own
// host.
Item {
    id: browser

    required property WebViewController controller

    function resourceKey(feature: int): string {
        switch (feature) {
        case WebEngineView.MediaAudioCapture: return "web_view_microphone"
        case WebEngineView.MediaVideoCapture: return "web_view_camera"
        case WebEngineView.MediaAudioVideoCapture: return "web_view_camera_microphone"
        case WebEngineView.Geolocation: return "web_view_location"
        case WebEngineView.DesktopVideoCapture:
        case WebEngineView.DesktopAudioVideoCapture: return "web_view_screen"
        case WebEngineView.Notifications: return "web_view_notifications"
        }
        return "web_view_device"
    }

    function reportLocation() {
        browser.controller.reportUrl(view.url, view.canGoBack)
    }

    // The main frame's documents and their requests, relayed by the
    // wallet's script world (WebViewController::requestRelayScript).
    QtObject {
        id: relay
        WebChannel.id: browser.controller.channelObject // qmllint disable
        function documentShown(document: string, origin: string, originKeyed: bool) {
            browser.controller.reportDocument(document, origin, originKeyed)
        }
        function request(document: string, origin: string, line: string) {
            browser.controller.reportPageRequest(document, origin, line)
        }
    }

    WebChannel {
        id: channel
        registeredObjects: [relay]
    }

    WebEngineView {
        id: view
        objectName: "webEngineView"
        anchors.fill: parent
        profile: BrowserProfile.profile // qmllint disable
        webChannel: channel
        webChannelWorld: WebEngineScript.UserWorld // qmllint disable
        settings.playbackRequiresUserGesture: false
        settings.fullScreenSupportEnabled: true
        // A window opens only for a click: the engine does not say which
        // frame asked, so no prompt could name who wants one.
        settings.javascriptCanOpenWindows: false

        onUrlChanged: browser.reportLocation()
        onCanGoBackChanged: browser.reportLocation()
        onTitleChanged: browser.controller.reportTitle(view.title)
        onLoadProgressChanged: browser.controller.reportProgress(view.loadProgress)
        onLoadingChanged: loadingInfo => {
            if (loadingInfo.status !== WebEngineView.LoadStartedStatus)
                browser.controller.reportLoadStopped(loadingInfo.status === WebEngineView.LoadFailedStatus)
        }
        // Handled, so the engine does not log the lines itself: a page's
        // lines may carry what it was given.
        onJavaScriptConsoleMessage: (level, message) => browser.controller.reportConsoleMessage(message)
        onNavigationRequested: request => {
            if (!browser.controller.acceptNavigation(request.url, request.isMainFrame))
                request.action = WebEngineNavigationRequest.IgnoreRequest
        }
        onNewWindowRequested: request => browser.controller.reportNewWindow(request.requestedUrl, request.userInitiated)
        onFeaturePermissionRequested: (securityOrigin, feature) => {
            browser.controller.reportPermissionRequest(securityOrigin, browser.resourceKey(feature), feature)
        }
        onFullScreenRequested: request => request.accept()
        // Nothing the engine would draw for the page with delegates of its
        // own (found or not on the import path) stands over the wallet: a
        // page's alert, confirm and prompt are refused (an alert returns at
        // once, a confirm says no, a prompt null), and so are its file,
        // colour and HTTP sign-in dialogs; no context menu, tooltip or touch
        // menu shows. A page's beforeunload says yes when the wallet leaves
        // (back, Escape, the sheet's reload), which is not the page's to
        // refuse, and no to a leave of the page's own.
        onJavaScriptDialogRequested: request => {
            request.accepted = true
            if (request.type === JavaScriptDialogRequest.DialogTypeBeforeUnload
                    && browser.controller.leavingIsTheWallets())
                request.dialogAccept()
            else
                request.dialogReject()
        }
        onFileDialogRequested: request => {
            request.accepted = true
            request.dialogReject()
        }
        onColorDialogRequested: request => {
            request.accepted = true
            request.dialogReject()
        }
        onAuthenticationDialogRequested: request => {
            request.accepted = true
            request.dialogReject()
        }
        onContextMenuRequested: request => { request.accepted = true }
        onTooltipRequested: request => { request.accepted = true }
        onTouchSelectionMenuRequested: request => { request.accepted = true }

        Component.onCompleted: {
            // The scripts are in place before the first page loads.
            const mainFrame = (name, world, script) => Object.assign({
                name: name,
                injectionPoint: WebEngineScript.DocumentCreation,
                worldId: world,
                runsOnSubFrames: false
            }, script)
            view.userScripts.collection = [ // qmllint disable
                mainFrame("fixedDomain", WebEngineScript.MainWorld, {sourceCode: browser.controller.fixedDomainScript}),
                mainFrame("messageHandlers", WebEngineScript.MainWorld, {sourceCode: browser.controller.injectScript}),
                mainFrame("requestLines", WebEngineScript.MainWorld, {sourceCode: browser.controller.requestLineScript}),
                mainFrame("webChannel", WebEngineScript.UserWorld, {sourceUrl: "qrc:/qtwebchannel/qwebchannel.js"}),
                mainFrame("requestRelay", WebEngineScript.UserWorld, {sourceCode: browser.controller.requestRelayScript})
            ]
            browser.start()
        }
    }

    // The first page loads once its own host's data past the limit is
    // cleared; other sites' clearing goes on beside it.
    function start() {
        cleared.enabled = BrowserProfile.waitsForClearing(browser.controller.url) // qmllint disable
        if (!cleared.enabled)
            browser.controller.onWebViewCreated()
    }

    Connections {
        id: cleared
        target: SiteDataCleaner // qmllint disable
        enabled: false
        function onPendingChanged() { browser.start() }
    }

    Connections {
        target: browser.controller
        function onLoadRequested(url: url) { view.url = url }
        function onBackRequested() { view.goBack() }
        function onReloadRequested() { view.reload() }
        function onScriptRequested(script: string) { view.runJavaScript(script) }
        function onFaviconsRequested() {
            view.runJavaScript(browser.controller.faviconScript, WebEngineScript.ApplicationWorld, // qmllint disable unqualified
                               result => browser.controller.reportFavicons(result || []))
        }
        function onSiteDataClearRequested(origins: list<string>) { SiteDataCleaner.clear(origins) } // qmllint disable
        function onPermissionAnswered(securityOrigin: url, feature: int, granted: bool) {
            view.grantFeaturePermission(securityOrigin, feature, granted)
        }
    }
}
