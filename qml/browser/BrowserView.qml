import QtQuick
import QtWebEngine
import Corvid.Ecology

// The web view of "/web_view": it reports to the controller what happens in
// the page and carries out what the controller asks. The document-start
// script goes into the main frame only; nothing is taken from the cache.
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

    WebEngineProfile {
        id: profile
        offTheRecord: true
        httpCacheType: WebEngineProfile.NoCache
    }

    WebEngineView {
        id: view
        objectName: "webEngineView"
        anchors.fill: parent
        profile: profile
        settings.playbackRequiresUserGesture: false
        settings.fullScreenSupportEnabled: true

        onUrlChanged: browser.reportLocation()
        onCanGoBackChanged: browser.reportLocation()
        onTitleChanged: browser.controller.reportTitle(view.title)
        onLoadProgressChanged: browser.controller.reportProgress(view.loadProgress)
        onLoadingChanged: loadingInfo => {
            if (loadingInfo.status !== WebEngineView.LoadStartedStatus)
                browser.controller.reportLoadStopped()
        }
        onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => {
            browser.controller.reportConsoleMessage(message, sourceID)
        }
        onNavigationRequested: request => {
            if (!browser.controller.acceptNavigation(request.url, request.isMainFrame))
                request.action = WebEngineNavigationRequest.IgnoreRequest
        }
        onNewWindowRequested: request => browser.controller.reportNewWindow(request.requestedUrl)
        onFeaturePermissionRequested: (securityOrigin, feature) => {
            browser.controller.reportPermissionRequest(securityOrigin, browser.resourceKey(feature), feature)
        }
        onFullScreenRequested: request => request.accept()

        Component.onCompleted: {
            // The script is in place before the first page loads.
            const handlers = {
                name: "messageHandlers",
                sourceCode: browser.controller.injectScript,
                injectionPoint: WebEngineScript.DocumentCreation,
                worldId: WebEngineScript.MainWorld,
                runsOnSubFrames: false
            }
            view.userScripts.collection = [handlers] // qmllint disable
            browser.controller.onWebViewCreated()
        }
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
        function onPermissionAnswered(securityOrigin: url, feature: int, granted: bool) {
            view.grantFeaturePermission(securityOrigin, feature, granted)
        }
    }
}
