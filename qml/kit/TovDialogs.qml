pragma Singleton
import QtQuick
import Corvid.Services

// The kit's dialogs and sheets, opened as dialog routes. Every control
// closes its dialog before it runs the caller's action, so the action may
// open the next dialog or a loading view at once. Texts come translated.
QtObject {
    // A two-button question; warning look unless options.isNormalType.
    function showTovAlertDialog(cancelText, confirmText, message, confirmAction, title, options) {
        const extra = options || {}
        return Dialogs.show("TovAlertDialog", {
            cancelText: cancelText, confirmText: confirmText, message: message,
            confirmAction: confirmAction, title: title,
            isNormalType: extra.isNormalType === true, cancelAction: extra.onCancel || null
        })
    }

    // A long text to read, scroll and copy.
    function showTransDetailContextDialog(cancelText, confirmText, body, confirmAction, title) {
        return Dialogs.show("TovAlertDialog", {
            cancelText: cancelText, confirmText: confirmText, message: body,
            confirmAction: confirmAction, title: title, isNormalType: true, detail: true
        })
    }

    // One line of text; confirmAction receives it as typed.
    function showTovInputDialog(cancelText, confirmText, text, hint, confirmAction, title) {
        return Dialogs.show("TovInputDialog", {
            cancelText: cancelText, confirmText: confirmText, text: text, hint: hint,
            confirmAction: confirmAction, title: title
        })
    }

    // One choice from items; changeAction gets each pick, confirmAction "".
    function showTovPullDialog(cancelText, confirmText, currentValue, items, changeAction, confirmAction, title) {
        return Dialogs.show("TovPullDialog", {
            cancelText: cancelText, confirmText: confirmText, currentValue: currentValue,
            items: items, changeAction: changeAction, confirmAction: confirmAction, title: title
        })
    }

    // A titled drawer from the bottom around the component's content.
    function showTovBottomDrawer(content, title) {
        const drawer = Dialogs.show("TovBottomDrawer", {title: title}) as TovBottomDrawer
        if (drawer && content) {
            // The content follows the drawer's width when the window is resized.
            const column = drawer.contentColumn
            content.createObject(column, {width: Qt.binding(() => column.width)})
        }
        return drawer
    }

    // An action sheet; selectAction receives the index of the action tapped.
    function showModelBottomSheet(items, selectAction) {
        return Dialogs.show("ShowModelBottomSheetWidget", {items: items, selectAction: selectAction})
    }

    // The wallet-password prompt.
    function showEditDialog(title, hint, confirmAction, leftTapAction) {
        return Dialogs.show("CustomEditDialogWidget", {
            title: title, hint: hint, confirmAction: confirmAction, leftTapAction: leftTapAction || null
        })
    }
}
