/*
 * Puts a secret on the clipboard and schedules its removal, recognising it later by digest alone.
 */
#include "ui/secret_clipboard.h"

#include "app/clock.h"
#include "core/secure_wipe.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QMimeData>

namespace {

QByteArray digestOf(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

}

void SecretClipboard::copy(QString text, Clock *clock)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        SecureWipe::wipe(text);
        return;
    }
    // The pending callback carries this hash, so it needs no readable copy of the secret while it
    // waits.
    const QByteArray digest = digestOf(text);
    auto *mime = new QMimeData;
    mime->setText(text);
    mime->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    SecureWipe::wipe(text);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    clipboard->setMimeData(mime);
    // The application's object, not the page: the secret must leave the
    // clipboard even when the page has closed by then.
    clock->after(ClearMs, QGuiApplication::instance(), [digest] {
        QClipboard *clipboard = QGuiApplication::clipboard();
        QString held = clipboard->text();
        // A different digest means something else was copied meanwhile, and that stays.
        if (digestOf(held) == digest)
            clipboard->clear();
        SecureWipe::wipe(held);
    });
}
