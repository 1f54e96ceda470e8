pragma Singleton
import QtQuick
import Corvid.Services

// Whether a loading view covers the window. Under it no control acts: a
// press from the keyboard or a reader reports itself here instead, and
// the loading layer tells the reader what is waited for.
//   if (Busy.covering) { Busy.refusePress(control); return }
QtObject {
    readonly property bool covering: LoadingOverlay.showing || LoadingView.showing

    signal pressRefused(Item control)

    function refusePress(control) {
        pressRefused(control)
    }
}
