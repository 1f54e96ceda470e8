import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Ecology

// "/applyAdmission": a DApp owner's listing application. The logo goes to
// the object store as soon as it is picked; leaving or removing it while
// bytes are going or the store's answer is awaited asks first.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property ApplyAdmissionController controller
    property QtObject cancelDialog: null

    title: Tr.t("apply_admission")
    onBack: page.leave()
    willPop: () => {
        if (!page.controller.uploadInFlight)
            return true
        page.controller.cancelUploadFile("leave")
        return false
    }
    actions: [
        Tapped {
            objectName: "commitButton"
            width: commitText.implicitWidth
            height: Ui.h(30)
            onTap: page.controller.commit()
            TovText {
                id: commitText
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("commit")
                size: 15
                color: TovColors.mainBlue
            }
        }
    ]

    function leave() {
        if (page.controller.uploadInFlight)
            page.controller.cancelUploadFile("leave")
        else
            Navigator.back()
    }

    Connections {
        target: page.controller
        function onPickLogoRequested() { picker.open() }
        function onConfirmCancelRequested(kind: string) {
            page.cancelDialog = Dialogs.show("CustomDialog", {
                title: Tr.t("kind_tips"),
                message: Tr.t("upload_cancel_confirm"),
                rightAction: dialog => {
                    Dialogs.close(dialog, true)
                    page.controller.confirmCancelUpload(kind)
                }
            })
        }
        // The store answered while the owner was asked: nothing to cancel.
        function onUploadEnded() {
            if (page.cancelDialog && Dialogs.isOpen(page.cancelDialog))
                Dialogs.close(page.cancelDialog)
            page.cancelDialog = null
        }
    }

    FilePicker {
        id: picker
        objectName: "logoPicker"
        title: Tr.t("application_logo")
        nameFilters: ["Images (*.png *.jpg *.jpeg *.webp)"]
        onPicked: file => page.controller.handleAssetsUrl(file)
    }

    ScrollColumn {
        objectName: "form"
        sideMargin: Ui.w(15)
        spacing: Ui.h(8)

        FormLabel { text: Tr.t("application_category"); control: categoryDropdown }
        DropDownButtonWidget {
            id: categoryDropdown
            objectName: "categoryDropdown"
            title: Tr.t("application_category")
            current: page.controller.categoryChosen ? page.controller.selectedCategoryName : ""
            width: parent.width
            height: Ui.h(44)
            items: page.controller.categoryNames
            onChange: text => page.controller.updateCategoryTypeSelected(text)
            Item {
                anchors.fill: parent
                TovText {
                    objectName: "categoryText"
                    anchors.left: parent.left
                    anchors.leftMargin: Ui.w(12)
                    anchors.right: arrow.left
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: page.controller.selectedCategoryName
                    color: page.controller.categoryChosen ? TovColors.text : TovColors.hint
                    size: 15
                    Accessible.ignored: true
                }
                SvgImage {
                    id: arrow
                    anchors.right: parent.right
                    anchors.rightMargin: Ui.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: Ui.w(12)
                    height: Ui.w(12)
                    asset: "images/triangle_down.svg"
                    color: TovColors.hint
                }
            }
        }

        FormLabel { text: Tr.t("application_url") }
        TovMultiTextField {
            objectName: "urlField"
            width: parent.width
            maxLines: 1
            fontSize: 15
            hintText: Tr.t("input_application_url")
            text: page.controller.url
            onChanged: text => page.controller.url = text
        }
        FormLabel { text: Tr.t("application_name") }
        TovMultiTextField {
            objectName: "nameField"
            width: parent.width
            maxLines: 1
            fontSize: 15
            // Cut while typing: the field keeps what the form keeps.
            inputFilter: InputFilter { maxLength: page.controller.nameLimit }
            hintText: Tr.t("input_application_name")
            text: page.controller.name
            onChanged: text => page.controller.name = text
        }
        FormLabel { text: Tr.t("application_name_en") }
        TovMultiTextField {
            objectName: "enNameField"
            width: parent.width
            maxLines: 1
            fontSize: 15
            inputFilter: InputFilter { maxLength: page.controller.nameLimit }
            hintText: Tr.t("input_application_name_en")
            text: page.controller.enName
            onChanged: text => page.controller.enName = text
        }
        FormLabel { text: Tr.t("application_introduction") }
        IntroductionField {
            objectName: "descField"
            hintText: Tr.t("input_application_introduction")
            limit: page.controller.introductionLimit
            text: page.controller.desc
            onChanged: text => page.controller.desc = text
        }
        FormLabel { text: Tr.t("application_introduction_en") }
        IntroductionField {
            objectName: "enDescField"
            hintText: Tr.t("input_application_introduction_en")
            limit: page.controller.introductionLimit
            text: page.controller.enDesc
            onChanged: text => page.controller.enDesc = text
        }
        FormLabel { text: Tr.t("str_email") }
        TovMultiTextField {
            objectName: "emailField"
            width: parent.width
            maxLines: 1
            fontSize: 15
            hintText: Tr.t("str_email_input")
            text: page.controller.email
            onChanged: text => page.controller.email = text
        }
        FormLabel { text: Tr.t("application_logo") }
        Item {
            width: parent.width
            height: logoTile.height + Ui.h(12)
            LogoTile {
                id: logoTile
                objectName: "logoTile"
                y: Ui.h(12)
                available: page.controller.uploadAvailable
                showLogo: page.controller.showLogo
                hasLogo: page.controller.logoUrl !== ""
                logoSource: page.controller.logoPreview
                progress: page.controller.uploadProgress
                waiting: page.controller.uploadInFlight && page.controller.uploadProgress === 1
                onAdd: page.controller.onTapPhotoAlbum()
                onRemove: page.controller.cancelUploadFile("remove")
                onOpen: page.controller.openPathUrl()
            }
        }
        TovText {
            objectName: "logoNote"
            width: parent.width
            wrapMode: Text.Wrap
            text: page.controller.uploadAvailable ? Tr.t("recommended_size") : Tr.t("logo_upload_unavailable")
            color: TovColors.hint
            size: 13
        }
    }

    // A multi-line introduction with its character counter. Its hint is
    // drawn here, wrapped: a text area's own one stays on one line.
    component IntroductionField: Column {
        id: intro
        property alias text: box.text
        property string hintText
        property int limit: 1000
        signal changed(string text)
        width: parent ? parent.width : 0
        spacing: Ui.h(4)
        TovMultiTextField {
            id: box
            width: parent.width
            maxLines: 10
            fontSize: 15
            readerName: intro.hintText
            inputFilter: InputFilter { maxLength: intro.limit }
            boxHeight: text.length === 0 ? hint.implicitHeight + Ui.h(16) : 0
            onChanged: text => intro.changed(text)
            TovText {
                id: hint
                objectName: "hint"
                x: Ui.w(10)
                y: Ui.h(8)
                width: parent.width - 2 * Ui.w(10)
                visible: box.text.length === 0
                wrapMode: Text.Wrap
                text: intro.hintText
                color: TovColors.hint
                size: 15
                Accessible.ignored: true    // the field is named by it
            }
        }
        TovText {
            objectName: "counter"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: box.text.length + "/" + intro.limit
            color: TovColors.hint
            size: 12
        }
    }
}
