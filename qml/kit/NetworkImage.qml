import QtQuick

// A network image of a fixed size. While loading it shows `loading` (or a
// progress ring), once loaded the picture, after the last failed attempt
// `error` (or nothing, at 0 x 0). Up to `attempts` tries, `retryDelay` ms
// apart; a failure is not remembered, so the next view of the address loads
// it afresh. Successful downloads come from the engine's disk cache.
Item {
    id: view

    property url source
    property int fillMode: Image.PreserveAspectFit
    property Component loading: null
    property Component error: null
    property int attempts: 3
    property int retryDelay: 100

    // Loading while attempts are left, Ready, or Error after the last one.
    readonly property int status: image.status === Image.Error && tries < attempts
                                  ? Image.Loading : image.status
    property int tries: 1

    Image {
        id: image
        anchors.fill: parent
        fillMode: view.fillMode
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        smooth: false
        asynchronous: true
        cache: false
        source: view.source
        visible: status === Image.Ready
        onStatusChanged: {
            if (status === Image.Error && view.tries < view.attempts)
                retry.restart()
        }
    }

    Timer {
        id: retry
        interval: view.retryDelay
        onTriggered: {
            view.tries += 1
            image.source = ""
            image.source = view.source
        }
    }

    onSourceChanged: {
        retry.stop()
        tries = 1
        image.source = source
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
