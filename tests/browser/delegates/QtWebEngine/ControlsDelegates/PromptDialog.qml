import QtQuick

// A stand-in for the engine's own delegate of a page's dialog (Qt's
// QtWebEngine.ControlsDelegates, which the wallet's set-up does not install),
// put on the import path by tst_browser_dialogs: the engine shows a page's
// dialog with it where such delegates are found. It stays up, unanswered, as
// a dialog does until the user presses.
Item {
    objectName: "pageDialogStandIn"
    visible: false
    property string text
    property string title
    property string prompt
    signal input(string text)
    signal accepted()
    signal rejected()
    function open() { visible = true }
}
