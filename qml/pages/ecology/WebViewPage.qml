import QtQuick
import Corvid.Kit
import Corvid.Services
import Corvid.Ecology

// "/web_view": one web page under a 56-unit bar (back, close, the page's
// title over its origin, the "page_management" sheet). The web view itself comes from the
// browser library, loaded by address so that only the application links a
// web engine; without one the page shows its frame only.
TovScaffold {
    id: page

    property string routeName
    property var routeArguments: ({})
    required property WebViewController controller

    // Back goes back in the page's history first; the bar's close leaves.
    willPop: () => { page.controller.backPage(); return false }
    onBack: page.controller.backPage()
    titleColor: TovColors.text
    // Readers and the window call it by the page: why it failed, its title
    // once it has one, or that it loads.
    readerName: page.controller.loadFailure !== "" ? page.controller.loadFailure
              : page.controller.title !== "" ? page.controller.title : Tr.t("more_loading")

    leading: Row {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        x: Ui.w(8)
        spacing: Ui.w(4)
        PressArea {
            objectName: "webBackButton"
            width: Ui.w(30)
            height: Ui.w(30)
            name: Tr.t("back")
            onActivated: page.controller.backPage()
            SvgImage {
                anchors.centerIn: parent
                width: Ui.w(9)
                height: Ui.w(17)
                asset: "images/navi_back.svg"
                color: TovColors.text
            }
        }
        PressArea {
            objectName: "webCloseButton"
            width: Ui.w(30)
            height: Ui.w(30)
            name: Tr.t("close")
            onActivated: page.controller.closePage()
            SvgImage { anchors.centerIn: parent; width: Ui.w(15); height: Ui.w(15); asset: "images/navi_close.svg" }
        }
    }

    // The page's title and, under it, the origin it comes from: a page
    // chooses its title, never its origin.
    titleView: Column {
        anchors.centerIn: parent
        // Clear of the back and close buttons, which reach past the bar's leading slot.
        width: parent ? parent.width - Ui.w(56) : 0

        OverFlowText {
            objectName: "webTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.controller.title
            size: 18
        }

        OriginText {
            objectName: "webOrigin"
            width: parent.width
            visible: page.controller.originText.length > 0
            horizontalAlignment: Text.AlignHCenter
            origin: page.controller.originText
            size: 11
            color: TovColors.key("c_575C60_40FFFFFF")
        }

        // A load the wallet started names where it goes, never as the
        // page's origin; the page is covered meanwhile.
        TovText {
            objectName: "webLoadingOrigin"
            width: parent.width
            visible: page.controller.loadingOrigin.length > 0
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            maximumLineCount: 1
            text: Tr.t("web_view_loading_origin", [page.controller.loadingOrigin])
            size: 11
            color: TovColors.key("c_575C60_40FFFFFF")
        }
    }

    actions: [
        PressArea {
            objectName: "webMenuButton"
            width: Ui.w(30)
            height: Ui.w(30)
            name: Tr.t("page_management")
            onActivated: Dialogs.open(managementSheet, {controller: page.controller})
            SvgImage { anchors.centerIn: parent; width: Ui.w(22); height: Ui.w(22); asset: "images/web_view_menu.svg" }
        }
    ]

    Connections {
        target: page.controller
        function onPromptRequested(id: int, title: string, message: string, confirmText: string) {
            Dialogs.show("TovAlertDialog", {
                title: title, message: message, cancelText: Tr.t("cancel"), confirmText: confirmText,
                isNormalType: true,
                askedByPage: true,
                confirmAction: () => page.controller.answerPrompt(id, true),
                cancelAction: () => page.controller.answerPrompt(id, false)
            }, () => Qt.callLater(() => page.controller.answerPrompt(id, false)))   // qmllint disable type
        }
    }

    Item {
        id: stage
        objectName: "webStage"
        width: parent.width
        height: page.height - page.appBarHeight

        Loader {
            id: webView
            objectName: "webViewLoader"
            anchors.fill: parent
            // No key or press reaches a page the loading view covers.
            enabled: !loadingView.covering
            Component.onCompleted: {
                if (page.controller.hasWebView)
                    webView.setSource(page.controller.webViewSource, {controller: page.controller})
            }
        }

        // While a load the wallet started is on its way the bar names only
        // where it goes, so whatever document is still there is covered.
        WebViewLoadingView {
            id: loadingView
            objectName: "webLoadingView"
            anchors.fill: parent
            covering: page.controller.loadingOrigin.length > 0
            visible: page.controller.loading || covering
        }
    }

    Component {
        id: managementSheet
        WebViewBottomView {}
    }
}
