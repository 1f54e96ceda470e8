import QtQuick

// A network image of a fixed size. While loading it shows `loading` (or a
// progress ring), once loaded the picture, after a failure `error` (or
// nothing, at 0 x 0). One attempt: the engine's loader ends a picture that
// is too large, too slow or sent elsewhere (ImageNetworkFactory), and
// asking again would only pay for it again; a failure is not remembered, so
// the next view of the address loads it afresh. A small file may hold a
// huge picture: it is decoded no larger than the view, measured once the
// view is laid out, and asked for only then (a size that moves while the
// page is laid out, or a window being resized, would ask for it again).
// Successful downloads come from the engine's disk cache.
Item {
    id: view

    property url source
    property int fillMode: Image.PreserveAspectFit
    property Component loading: null
    property Component error: null

    readonly property int status: image.status
    property bool sized: false

    function takeSize() {
        if (sized || width <= 0 || height <= 0)
            return
        sized = true
        image.sourceSize = Qt.size(Math.ceil(width), Math.ceil(height))
        image.source = Qt.binding(() => view.source)
    }
    onWidthChanged: takeSize()
    onHeightChanged: takeSize()
    Component.onCompleted: takeSize()

    Image {
        id: image
        anchors.fill: parent
        fillMode: view.fillMode
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        smooth: false
        asynchronous: true
        cache: false
        visible: status === Image.Ready
    }

    Loader {
        id: loadingLoader
        anchors.centerIn: parent
        width: Ui.w(15)
        height: Ui.w(15)
        active: view.status === Image.Loading
        sourceComponent: view.loading ? view.loading : ringComponent
    }
    // The ring follows the download from here: a Loader makes its item in a
    // context of its own, which the ring's component does not reach into.
    Binding {
        target: loadingLoader.item
        property: "value"
        value: image.progress > 0 && image.progress < 1 ? image.progress : -1
        when: loadingLoader.item !== null && loadingLoader.sourceComponent === ringComponent
    }

    Loader {
        id: errorLoader
        anchors.centerIn: parent
        active: view.status === Image.Error && view.error !== null
        sourceComponent: view.error
    }

    // Not a bound component: Qt 6.4 refuses to make one in a Loader's context.
    Component {
        id: ringComponent
        ProgressRing { objectName: "loadingRing" }
    }
}
