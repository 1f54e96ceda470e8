#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

#include <optional>

// The operating system's per-user protected storage: named secrets that only
// the current user can read back. Implementations live in the platform
// layer; the wallet core only sees this interface.
class SecretStore
{
public:
    virtual ~SecretStore() = default;

    // True once the secret is stored; false when no protected storage is
    // available (the secret is then kept nowhere).
    virtual QFuture<bool> writeSecret(const QString &name, const QString &secret) = 0;
    // The secret, or nothing when there is no entry of that name or the
    // storage cannot be reached.
    virtual QFuture<std::optional<QString>> readSecret(const QString &name) = 0;
    // True unless removing failed; a missing entry counts as removed.
    virtual QFuture<bool> removeSecret(const QString &name) = 0;

    // Opens a blob protected by this platform's data protection (an older
    // form of the biometric pair); nothing where there is no such facility
    // or the blob is not one.
    virtual std::optional<QByteArray> unprotect(const QByteArray &blob) { Q_UNUSED(blob) return std::nullopt; }
};
