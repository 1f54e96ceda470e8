import QtQuick
import QtTest
import Corvid.Kit

// A network image that cannot be loaded shows its loading ring, is tried
// three times, 100 ms apart, then shows its error view (or nothing).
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

    function test_failedImageRetriesThenShowsError_data() {
        return [
            {tag: "with an error view", error: errorView, errorShown: true},
            {tag: "without one", error: null, errorShown: false},
        ]
    }

    function test_failedImageRetriesThenShowsError(data) {
        for (let attempt = 0; attempt < 3; ++attempt)
            ignoreWarning(/Cannot open: file:\/\/\/nonexistent\/logo.png/)
        const view = createTemporaryObject(imageComponent, test,
                                           {source: "file:///nonexistent/logo.png", error: data.error})
        compare(view.status, Image.Loading)
        // The ring shows while the attempts last.
        tryVerify(() => findChild(view, "loadingRing") !== null, 1000, "the loading ring")
        tryCompare(view, "status", Image.Error, 2000)
        compare(view.tries, 3)
        compare(findChild(view, "errorView") !== null, data.errorShown)
    }

    function test_loadedImage() {
        const view = createTemporaryObject(imageComponent, test,
                                           {source: "file://" + testDataDir + "/dot.png"})
        tryCompare(view, "status", Image.Ready, 2000)
        compare(view.tries, 1)
    }
}
