/*
 * Turns qtkeychain's signal-driven jobs into futures. Each public method creates a job for the
 * service name, sets the entry's key and passes it to runJob with a small function that translates
 * the finished job into the result. Keyring errors are logged and come back as false or no value,
 * not as exceptions.
 */
#include "platform/keychain_secret_store.h"

#include "core/secure_wipe.h"

#include <QLoggingCategory>
#include <QPromise>

#include <qt6keychain/keychain.h>

#include <memory>

Q_LOGGING_CATEGORY(lcKeychain, "corvid.platform.keychain")

namespace {

// Starts job and completes a future from its result; the job deletes itself.
template<typename T, typename Result>
QFuture<T> runJob(QKeychain::Job *job, QObject *context, Result result)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    job->setAutoDelete(true);
    // Set before the start: without a keyring the job then fails instead of falling back to
    // plain-text storage.
    job->setInsecureFallback(false);
    QObject::connect(job, &QKeychain::Job::finished, context, [promise, result](QKeychain::Job *finished) {
        // A missing entry is an ordinary outcome of a read or removal, so it is not logged.
        if (finished->error() != QKeychain::NoError && finished->error() != QKeychain::EntryNotFound)
            qCWarning(lcKeychain).noquote() << "keyring:" << finished->errorString(); // never the secret
        promise->addResult(result(finished));
        promise->finish();
    });
    job->start();
    return promise->future();
}

}

KeychainSecretStore::KeychainSecretStore(const QString &service, QObject *parent)
    : QObject(parent), m_service(service)
{
}

QFuture<bool> KeychainSecretStore::writeSecret(const QString &name, const QString &secret)
{
    auto *job = new QKeychain::WritePasswordJob(m_service, this);
    job->setKey(name);
    job->setTextData(secret);
    return runJob<bool>(job, this, [](QKeychain::Job *done) { return done->error() == QKeychain::NoError; });
}

QFuture<std::optional<QString>> KeychainSecretStore::readSecret(const QString &name)
{
    auto *job = new QKeychain::ReadPasswordJob(m_service, this);
    job->setKey(name);
    return runJob<std::optional<QString>>(job, this, [](QKeychain::Job *done) -> std::optional<QString> {
        // A missing entry and a keyring error both give no value; a stored empty text is still a
        // value.
        if (done->error() != QKeychain::NoError)
            return std::nullopt;
        return static_cast<QKeychain::ReadPasswordJob *>(done)->textData();
    });
}

QFuture<bool> KeychainSecretStore::removeSecret(const QString &name)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service, this);
    job->setKey(name);
    return runJob<bool>(job, this, [](QKeychain::Job *done) {
        // Removing an entry that is not there succeeds, since the secret is gone either way.
        return done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound;
    });
}
