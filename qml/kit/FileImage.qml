import QtQuick

// A picture from a local file: FileImage { file: "/path/logo.png"; width: ...;
// height: ... }. An empty 15 x 15 box while it loads, the picture at the
// given size once loaded, a 0 x 0 box when it cannot be read. Not cached, so
// a file that changes or comes back is read again.
Item {
    id: view

    property string file
    property int fillMode: Image.PreserveAspectFit
    property real pictureWidth: 0
    property real pictureHeight: 0
    readonly property int status: image.status

    width: status === Image.Ready ? pictureWidth : status === Image.Error ? 0 : 15
    height: status === Image.Ready ? pictureHeight : status === Image.Error ? 0 : 15

    Image {
        id: image
        anchors.fill: parent
        fillMode: view.fillMode
        smooth: false
        asynchronous: true
        cache: false
        // Each segment escaped: a "#" or "?" in a file name is part of the name.
        source: view.file !== "" ? "file://" + view.file.split("/").map(encodeURIComponent).join("/") : ""
        visible: status === Image.Ready
    }
}
