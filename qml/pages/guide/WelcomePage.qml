pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Guide

// Three introduction pages the user swipes or steps through; the button
// says "NEXT", then "GET START" on the last page (neither is translated).
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    // Looked up: the route table has this page find its controller.
    readonly property WelcomeController controller: Controllers.find("WelcomeController") as WelcomeController

    navigationButtonType: TovScaffold.None
    // The slide that stands names the page and the window: the button that
    // turns it keeps the focus, and readers are told the new one.
    readerName: {
        const shown = (page.controller ? page.controller.currentPage : 0) + 1
        return Tr.t("titled_text", [Tr.t("welcome_title" + shown), Tr.t("welcome_subtitle" + shown)])
    }
    backgroundColor: TovColors.key("c_FFFFFF_151A26")

    // Wide windows close the gaps so the pictures stay in view.
    readonly property bool wide: Ui.windowWidth > 440
    readonly property var gaps: wide ? [10, 10, 10] : [60, 120, 48]
    readonly property var pictures: [
        {picture: "images/welcome_first_index.png", icon: "images/welcome_first_ic.png"},
        {picture: "images/welcome_second_index.png", icon: "images/welcome_second_ic.png"},
        {picture: "images/welcome_third_index.png", icon: "images/welcome_third_ic.png"}
    ]

    Connections {
        target: page.controller
        function onAnimateToPage(index) {
            slide.to = index * pager.width
            slide.restart()
        }
    }

    ListView {
        id: pager
        objectName: "pager"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttonArea.top }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: 3
        onContentXChanged: {
            if (width > 0 && page.controller)
                page.controller.pageControllerHandle((contentX - originX) / width)
        }

        NumberAnimation {
            id: slide
            target: pager
            property: "contentX"
            duration: 300
            easing.type: Easing.InOutQuad
        }

        delegate: Flickable {
            id: scroller

            required property int index

            width: pager.width
            height: pager.height
            contentWidth: width
            contentHeight: introduction.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: introduction
                width: scroller.width

                Item { width: 1; height: Ui.h(page.gaps[0]) }
                AssetImage {
                    objectName: "welcomePicture" + scroller.index
                    anchors.horizontalCenter: parent.horizontalCenter
                    // A 414 x 331 box, no wider than the window; the picture
                    // fits inside it.
                    width: Math.min(Ui.w(414), parent.width)
                    height: Ui.h(331)
                    asset: page.pictures[scroller.index].picture
                    smooth: true
                }
                Item { width: 1; height: Ui.h(page.gaps[1]) }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Ui.w(13)

                    TovText {
                        objectName: "welcomeTitle" + scroller.index
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, introduction.width - Ui.w(46) - Ui.w(41))
                        elide: Text.ElideRight
                        text: Tr.t("welcome_title" + (scroller.index + 1))
                        size: 25
                        font.weight: Font.Bold
                    }
                    AssetImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Ui.w(28)
                        height: Ui.w(25)
                        asset: page.pictures[scroller.index].icon
                        smooth: true
                    }
                }
                Item { width: 1; height: Ui.h(page.gaps[2]) }
                TovText {
                    objectName: "welcomeSubtitle" + scroller.index
                    x: Ui.w(23)
                    width: parent.width - 2 * Ui.w(23)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: Tr.t("welcome_subtitle" + (scroller.index + 1))
                    size: 15
                    color: TovColors.text
                }
                Item { width: 1; height: Ui.h(24) }
            }
        }
    }

    Item {
        id: buttonArea
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Ui.h(45) + Ui.h(40)

        TovFlatButton {
            objectName: "startButton"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: Math.min(Ui.w(196), parent.width - 2 * Ui.w(23))
            height: Ui.h(45)
            text: page.controller ? page.controller.buttonText : ""
            onTap: page.controller.startBtnAction()
        }
    }
}
