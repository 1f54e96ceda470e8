import QtQuick
import Corvid.Kit
import Corvid.Ecology

// Part of a tab made by a Loader in a context of its own (Qt 6.4 refuses
// bound components there), so its delegates reach ids unqualified.
// qmllint disable unqualified

// The FAQ under the modules: a tap on a question shows or hides its answer.
Column {
    id: faq

    required property WalletEcologyController controller

    EcologySectionHead {
        width: faq.width
        icon: "images/ecology/ic_ecology_question.svg"
        title: "FAQ"
    }

    Repeater {
        model: faq.controller.faqList
        Tapped {
            id: question
            required property int index
            required property string topic
            required property string answer
            required property bool isExpended
            objectName: "faqEntry" + question.index
            width: faq.width
            height: body.height + Ui.h(24)
            Accessible.name: question.topic
            // Open or closed, as a reader hears it (the arrow is only drawn).
            checkable: true
            checked: question.isExpended
            Accessible.description: question.isExpended ? question.answer : ""
            onTap: faq.controller.updateFAQExpended(question.index)
            Column {
                id: body
                x: Ui.w(15)
                y: Ui.h(12)
                width: parent.width - 2 * Ui.w(15)
                spacing: Ui.h(8)
                Item {
                    width: parent.width
                    height: topicText.height
                    TovText {
                        id: topicText
                        width: parent.width - Ui.w(24)
                        text: question.topic
                        size: 14
                        wrapMode: Text.Wrap
                    }
                    TovText {
                        anchors.right: parent.right
                        text: question.isExpended ? "\u25B4" : "\u25BE"
                        color: TovColors.hint
                        Accessible.ignored: true
                    }
                }
                TovText {
                    visible: question.isExpended
                    width: parent.width
                    text: question.answer
                    size: 12
                    color: TovColors.hint
                    wrapMode: Text.Wrap
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Ui.w(15) }
                height: 1
                color: TovColors.line
            }
        }
    }
}
