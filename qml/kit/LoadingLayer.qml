import QtQuick
import Corvid.Kit
import Corvid.Services

// Draws LoadingOverlay and the shared LoadingView while they show. The root
// view keeps it in its layer above the pages and calls dismiss() on every
// route change, so no spinner shown by hand outlives the page or dialog it
// was shown for; what a screen holds stays until the screen lets it go.
Item {
    id: layer

    function dismiss() {
        LoadingOverlay.dismiss()
        LoadingView.dismiss()
    }

    LoadingSpinner {
        id: overlay
        objectName: "loadingOverlay"
        anchors.fill: parent
        visible: LoadingOverlay.showing
        waiting: LoadingOverlay.waiting
        text: LoadingOverlay.textKey === "" ? "" : Tr.t(LoadingOverlay.textKey)
    }

    LoadingSpinner {
        id: view
        objectName: "loadingView"
        anchors.fill: parent
        visible: LoadingView.showing
        waiting: LoadingView.waiting
    }

    // A press under the spinner acts on nothing: the reader is told what
    // is waited for.
    Connections {
        target: Busy
        function onPressRefused(control) {
            const waitingFor = overlay.visible ? overlay.heardText : view.heardText
            Announcer.say(Tr.t("busy_press_refused", [waitingFor]), control)
        }
    }
}
