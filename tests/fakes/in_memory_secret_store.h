/*
 * Keeps secrets in a hash and answers writes, reads and removals with futures that are already
 * finished, so a test needs no keyring or waiting. One flag, looked at when the call is made,
 * fails all three together, while the entries stay and can be read again once it is set back.
 * Unprotecting a blob uses neither the flag nor the hash.
 */
#pragma once

#include "core/secret_store.h"

#include <QHash>

// Protected storage held in memory, for tests. "available = false" acts as a
// machine without a keyring. Blobs "protected" by this platform are the
// bytes prefixed with "PROTECTED:".
class InMemorySecretStore : public SecretStore
{
public:
    QFuture<bool> writeSecret(const QString &name, const QString &secret) override
    {
        if (!available)
            return QtFuture::makeReadyFuture(false);
        entries.insert(name, secret);
        return QtFuture::makeReadyFuture(true);
    }

    QFuture<std::optional<QString>> readSecret(const QString &name) override
    {
        // Counted before the check, so reads that find nothing count too.
        ++reads;
        if (!available || !entries.contains(name))
            return QtFuture::makeReadyFuture(std::optional<QString>());
        return QtFuture::makeReadyFuture(std::optional<QString>(entries.value(name)));
    }

    QFuture<bool> removeSecret(const QString &name) override
    {
        if (!available)
            return QtFuture::makeReadyFuture(false);
        entries.remove(name);
        return QtFuture::makeReadyFuture(true);
    }

    std::optional<QByteArray> unprotect(const QByteArray &blob) override
    {
        static const QByteArray prefix("PROTECTED:");
        if (!blob.startsWith(prefix))
            return std::nullopt;
        return blob.mid(prefix.size());
    }

    static QByteArray protect(const QByteArray &bytes) { return QByteArray("PROTECTED:") + bytes; }

    bool available = true;
    int reads = 0;
    QHash<QString, QString> entries;
};
