import QtQuick
import Corvid.Kit

// Marks the view that RepaintBoundaryUtil.captureImage() saves. Only one view
// is marked at a time: the latest one made.
Item {
    id: boundary

    Component.onCompleted: RepaintBoundaryUtil.boundary = boundary
    Component.onDestruction: {
        if (RepaintBoundaryUtil.boundary === boundary)
            RepaintBoundaryUtil.boundary = null
    }
}
