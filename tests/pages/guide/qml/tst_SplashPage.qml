import QtQuick
import QtTest
import Qt.labs.lottieqt
import Corvid.Kit
import Corvid.Guide

// The splash never holds the start: the animation is short, a missing or
// endless one counts as ended, and the first route follows 500 ms later.
TestCase {
    id: test
    name: "SplashPage"
    when: windowShown
    width: 375
    height: 812

    Component {
        id: splashComponent
        SplashPage { anchors.fill: parent }
    }

    SignalSpy {
        id: ended
        signalName: "animationEnded"
    }

    function init() {
        Navigator.replaceAll("/mainHome")
        Navigator.initialRoute = "/guideSelect"
        ended.clear()
    }

    // About 0.6 s, so that with the 500 ms hand-over a returning user sees
    // the first route within 1.5 s of the start.
    function test_shippedAnimationIsShort() {
        const splash = createTemporaryObject(splashComponent, test)
        const animation = findChild(splash, "splashAnimation")
        tryCompare(animation, "status", LottieAnimation.Ready, 2000)
        const seconds = (animation.endFrame - animation.startFrame) / animation.frameRate
        verify(seconds >= 0.5 && seconds <= 0.65, "animation length " + seconds + " s")
    }

    function test_missingAnimationCountsAsEnded() {
        const splash = createTemporaryObject(splashComponent, test,
                                             {animationSource: "file:///nonexistent/splash.json"})
        // The player reports the failure while the page is being made.
        tryVerify(() => splash.animationDone, 1000)
        // Handed over 500 ms after the end, the whole stack replaced.
        wait(300)
        compare(Navigator.stack, ["/mainHome"])
        tryCompare(Navigator, "stack", ["/guideSelect"], 600)
    }

    function test_endlessAnimationGivesUp() {
        const splash = createTemporaryObject(splashComponent, test,
                                             {animationSource: "file://" + testDataDir + "/endless.json",
                                              longestAnimation: 400})
        ended.target = splash
        compare(ended.count, 0)
        ended.wait(2000)
        verify(splash.animationDone)
        tryCompare(Navigator, "stack", ["/guideSelect"], 1000)
    }
}
