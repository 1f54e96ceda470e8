import QtQuick
import QtTest
import Corvid.Kit

// A network image that cannot be loaded shows its loading ring, is tried
// once, then shows its error view (or nothing); a file image takes its size
// from its state.
TestCase {
    id: test
    name: "NetworkImage"
    when: windowShown
    width: 200
    height: 200

    Component {
        id: imageComponent
        NetworkImage { width: 40; height: 40 }
    }
    Component {
        id: errorView
        Rectangle { objectName: "errorView"; width: 10; height: 10 }
    }

    function test_failedImageShowsError_data() {
        return [
            {tag: "with an error view", error: errorView, errorShown: true},
            {tag: "without one", error: null, errorShown: false},
        ]
    }

    function test_failedImageShowsError(data) {
        ignoreWarning(/Cannot open: file:\/\/\/nonexistent\/logo.png/)
        const view = createTemporaryObject(imageComponent, test,
                                           {source: "file:///nonexistent/logo.png", error: data.error})
        compare(view.status, Image.Loading)
        // The ring shows while it loads.
        tryVerify(() => findChild(view, "loadingRing") !== null, 1000, "the loading ring")
        tryCompare(view, "status", Image.Error, 2000)
        compare(findChild(view, "errorView") !== null, data.errorShown)
    }

    Component {
        id: fileImageComponent
        FileImage { pictureWidth: 40; pictureHeight: 30 }
    }

    // A local picture: 15 x 15 while it loads, its own size once loaded,
    // 0 x 0 when the file cannot be read.
    function test_fileImage_data() {
        return [
            {tag: "a picture", file: testDataDir + "/dot.png", status: Image.Ready, width: 40, height: 30},
            {tag: "a name with a hash", file: testDataDir + "/logo #1.png", status: Image.Ready, width: 40, height: 30},
            {tag: "no such file", file: "/nonexistent/logo.png", status: Image.Error, width: 0, height: 0},
        ]
    }

    function test_fileImage(data) {
        if (data.status === Image.Error)
            ignoreWarning(/Cannot open: file:\/\/\/nonexistent\/logo.png/)
        const view = createTemporaryObject(fileImageComponent, test, {file: data.file})
        if (view.status === Image.Loading) {
            compare(view.width, 15)
            compare(view.height, 15)
        }
        tryCompare(view, "status", data.status, 2000)
        compare(view.width, data.width)
        compare(view.height, data.height)
    }

    function test_loadedImage() {
        const view = createTemporaryObject(imageComponent, test,
                                           {source: "file://" + testDataDir + "/dot.png"})
        tryCompare(view, "status", Image.Ready, 2000)
    }
}
