#include "ui/clipboard_watch.h"

#include "ui/common_utils.h"

#include <QClipboard>
#include <QGuiApplication>

ClipboardWatch::ClipboardWatch(QObject *parent)
    : QObject(parent)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Told by content, not by when the change arrives: some systems tell a
    // change after the write that made it has returned.
    connect(clipboard, &QClipboard::dataChanged, this, [this, clipboard] {
        if (!CommonUtils::isWalletsCopy(clipboard->text()))
            emit changedElsewhere();
    });
}
