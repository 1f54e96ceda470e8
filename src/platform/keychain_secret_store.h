#pragma once

#include "core/secret_store.h"

#include <QObject>

// Protected storage over the desktop's keyring (qtkeychain: the Secret
// Service on Linux). Without a keyring every write fails: nothing is ever
// stored in the clear instead.
class KeychainSecretStore : public QObject, public SecretStore
{
    Q_OBJECT

public:
    explicit KeychainSecretStore(const QString &service = QStringLiteral("Corvid"), QObject *parent = nullptr);

    QFuture<bool> writeSecret(const QString &name, const QString &secret) override;
    QFuture<std::optional<QString>> readSecret(const QString &name) override;
    QFuture<bool> removeSecret(const QString &name) override;

private:
    QString m_service;
};
