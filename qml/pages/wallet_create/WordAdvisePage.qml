pragma ComponentBehavior: Bound
import QtQuick
import Corvid.Kit
import Corvid.WalletCreate

// "/wordAdvise": three pages of advice on keeping the words; the button
// moves on, and on the third page opens the words.
TovScaffold {
    id: page

    property string routeName
    required property WordAdviseController controller
    readonly property real position: pager.width > 0 ? pager.contentX / pager.width : 0

    navigationButtonType: TovScaffold.None
    backgroundColor: TovColors.key("c_FFFFFF_151A26")
    onPositionChanged: {
        page.controller.pageControllerHandle(page.position)
        page.tellSlide()
    }

    // The button that turns the advice keeps the focus: the slide that
    // comes to stand names the page and the window, and readers are told
    // each one, the security advice included.
    property int toldSlide: 0
    function tellSlide() {
        const shown = Math.round(page.position)
        if (Math.abs(page.position - shown) > 0.001 || shown >= page.advice.length)
            return
        page.toldSlide = shown
    }
    readerName: Tr.t("titled_text", [Tr.t(page.advice[page.toldSlide].title), Tr.t(page.advice[page.toldSlide].content)])

    readonly property var advice: [
        {picture: "images/backup_mnemonic_center.svg", title: "mnemonic_word_tips_one_title",
         content: "mnemonic_word_tips_one_content"},
        {picture: "images/advise_lock.svg", title: "mnemonic_word_tips_two_title",
         content: "mnemonic_word_tips_two_content"},
        {picture: "images/advise_text.svg", title: "mnemonic_word_tips_three_title",
         content: "mnemonic_word_tips_three_content"}
    ]

    ListView {
        id: pager
        objectName: "pager"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: page.advice

        delegate: Item {
            id: card
            required property var modelData
            width: pager.width
            height: pager.height

            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Ui.w(30)
                spacing: Ui.h(16)

                SvgImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Ui.w(197)
                    height: Ui.w(197)
                    asset: card.modelData.picture
                }
                TovText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    size: 21
                    textStyle: TovTextStyle.medium
                    text: Tr.t(card.modelData.title)
                }
                TovText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    size: 15
                    color: TovColors.secondaryText
                    text: Tr.t(card.modelData.content)
                }
            }
        }
    }

    NumberAnimation {
        id: slide
        target: pager
        property: "contentX"
        duration: 300
        easing.type: Easing.InOutQuad
    }

    bottomNavigationBar: Column {
        width: page.width
        topPadding: Ui.h(10)
        bottomPadding: Ui.h(24)
        spacing: Ui.h(16)

        TovFlatButton {
            objectName: "adviseButton"
            x: Ui.w(20)
            width: parent.width - 2 * Ui.w(20)
            height: Ui.h(45)
            text: Tr.t(page.controller.buttonLabel)
            onTap: {
                const next = page.controller.nextAction(page.position)
                if (next >= 0) {
                    slide.to = next * pager.width
                    slide.restart()
                }
            }
        }

        Row {
            objectName: "dots"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Ui.w(8)
            Repeater {
                model: 3
                Rectangle {
                    id: dot
                    required property int index
                    width: Ui.w(8)
                    height: width
                    radius: width / 2
                    color: Math.round(page.position) === dot.index ? TovColors.mainBlue : TovColors.line
                }
            }
        }
    }
}
