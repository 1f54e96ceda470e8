import QtQuick
import QtQuick.Controls
import Corvid.Kit
import Corvid.Services
import Corvid.Shell

// The root view: one window drawn in 375 x 812 design units, the light or
// dark theme, the saved locale, the route stage and, above every page, the
// layer of toasts and loading views.
ApplicationWindow {
    id: root

    required property AppController appController

    // Start-up sizes, centres and shows the window for the screen.
    width: 406
    height: 884
    // The route stage names the window by the page on top.
    // A language switch changes the translations' locale; the window follows.
    locale: Qt.locale(I18n.locale !== "" ? I18n.locale : appController.locale) // qmllint disable type
    // The pages' own background shows between pages too.
    color: Themes.current.pageBackground
    Behavior on color { ColorAnimation { duration: 200 } }

    Component.onCompleted: {
        Ui.windowWidth = Qt.binding(() => root.width)
        Ui.windowHeight = Qt.binding(() => root.height)
        OverlayHost.layer = overlayLayer
    }

    RouteStage {
        anchors.fill: parent
    }

    // Toasts and the kit's loading views live here, above the pages.
    Item {
        id: overlayLayer
        anchors.fill: parent
        z: 1

        ToastView {
            anchors.fill: parent
            z: 1
        }

        LoadingLayer {
            anchors.fill: parent
        }
    }

    // A loading view shown by hand never outlives the page that showed it
    // (held ones stay until they are let go).
    Connections {
        target: Navigator
        function onRouteChanged() {
            root.dismissLoadingViews()
            Qt.callLater(root.showPendingNotice) // qmllint disable type
        }
    }

    // Closing while a transfer the user approved waits for its answer would
    // leave the user without its outcome: the window asks first.
    property bool closeConfirmed: false
    property var closeQuestion: null

    onClosing: close => {
        if (closeConfirmed || !appController.transactionInFlight())
            return
        close.accepted = false
        if (closeQuestion && Dialogs.isOpen(closeQuestion))
            return
        closeQuestion = Dialogs.show("WalletCommonDialog", {
            objectName: "closeQuestion",
            title: Tr.t("transfer_in_flight"),
            type: WalletCommonDialog.Warning,
            message: Tr.t("transfer_in_flight_close"),
            leftText: Tr.t("cancel"),
            rightText: Tr.t("close"),
            // The keyboard starts on staying: Enter keeps the wallet open.
            leftIsDefault: true
        }, result => {
            if (result !== true)
                return
            root.closeConfirmed = true
            root.close()
        })
    }

    // The server's start-up notice waits until the splash page has handed
    // over: the hand-over replaces the whole stack, dialogs included.
    property var pendingNotice: null

    Connections {
        target: root.appController
        function onServerNoticeRequested(notice) {
            root.pendingNotice = notice
            root.showPendingNotice()
        }
    }

    function showPendingNotice() {
        if (!pendingNotice || Navigator.stack.indexOf("/splashPage") >= 0) // qmllint disable type
            return
        const notice = pendingNotice
        pendingNotice = null
        Dialogs.show("WalletCommonDialog", {
            title: notice.title,
            type: WalletCommonDialog.Warning,
            message: notice.message,
            rightText: notice.buttonText,
            singleButton: notice.url.length === 0,
            barrierDismissible: true,
            // Opens the address and leaves the notice open.
            rightAction: () => root.appController.openNoticeLink(notice.url)
        })
    }

    function dismissLoadingViews() {
        for (let i = 0; i < overlayLayer.children.length; ++i) {
            const view = overlayLayer.children[i]
            if (typeof view.dismiss === "function")
                view.dismiss()
        }
    }
}
