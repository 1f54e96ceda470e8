#include "ui/clipboard_watch.h"

#include "ui/common_utils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

ClipboardWatch::ClipboardWatch(QObject *parent)
    : QObject(parent)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Told by content, not by when the change arrives: some systems tell a
    // change after the write that made it has returned.
    connect(clipboard, &QClipboard::dataChanged, this, [this, clipboard] {
        // The wallet copies plain text alone: a copy with more (an HTML
        // part, which a rich editor pastes in place of the text) is
        // somebody else's, whatever its text says.
        const QMimeData *data = clipboard->mimeData();
        const bool textAlone = !data || (!data->hasHtml() && !data->hasImage() && !data->hasUrls());
        if (!textAlone || !CommonUtils::isWalletsCopy(clipboard->text()))
            emit changedElsewhere();
    });
}
