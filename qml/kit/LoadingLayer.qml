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
        objectName: "loadingOverlay"
        anchors.fill: parent
        visible: LoadingOverlay.showing
        text: LoadingOverlay.textKey === "" ? "" : Tr.t(LoadingOverlay.textKey)
    }

    LoadingSpinner {
        objectName: "loadingView"
        anchors.fill: parent
        visible: LoadingView.showing
    }
}
