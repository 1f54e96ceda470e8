pragma Singleton
import QtQuick

// The layer above every page (set by the root view). Loading views put their
// visuals here; on every route change the root view calls dismiss() on each
// item of the layer that has one.
QtObject {
    property Item layer: null
}
