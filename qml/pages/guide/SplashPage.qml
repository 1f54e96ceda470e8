import QtQuick
import Qt.labs.lottieqt
import Corvid.Kit

// The first page of every start: plays the splash animation once, then hands
// the whole stack over to the first route 500 ms after the animation's end.
// An animation that cannot be loaded, or runs past `longestAnimation`, counts
// as ended, so the start never hangs here.
Rectangle {
    id: page

    property string routeName
    readonly property int handOverDelay: 500
    property int longestAnimation: 5000
    property url animationSource: "qrc:/assets/anim/splash.json"
    property bool animationDone: false

    signal animationEnded()

    color: TovColors.key("c_FFFFFF_151A26")

    function endAnimation() {
        if (animationDone)
            return
        animationDone = true
        giveUp.stop()
        animationEnded()
        handOver.start()
    }

    LottieAnimation {
        id: animation
        objectName: "splashAnimation"
        anchors.centerIn: parent
        scale: Ui.w(240) / 200
        source: page.animationSource
        loops: 1
        autoPlay: true
        onFinished: page.endAnimation()
        onStatusChanged: {
            if (status === LottieAnimation.Error)
                page.endAnimation()
        }
    }

    Timer {
        id: giveUp
        interval: page.longestAnimation
        running: true
        onTriggered: page.endAnimation()
    }

    Timer {
        id: handOver
        interval: page.handOverDelay
        onTriggered: Navigator.replaceAll(Navigator.initialRoute)
    }
}
