#include "shell/single_instance.h"

#include "core/owner_only.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {
const QByteArray kActivate = QByteArrayLiteral("activate\n");
}

SingleInstance::SingleInstance(QString dataFolder, QObject *parent) : QObject(parent), m_folder(std::move(dataFolder)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockFileName()
{
    return QStringLiteral(".corvid.lock");
}

QString SingleInstance::serverName(const QString &dataFolder)
{
    const QFileInfo info(dataFolder);
    const QString canonical = info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("corvid-") + QString::fromLatin1(hash.left(32));
}

SingleInstance::Claim SingleInstance::claim()
{
    // A folder that cannot be made stops the start later, with the store's
    // own message; it holds no other wallet either.
    if (!OwnerOnly::makePath(m_folder))
        return Claim::First;
    auto lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(lockFileName()));
    lock->setStaleLockTime(0);   // a lock is stale only when its process is gone, never by age
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        listen();
        return Claim::First;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return Claim::First;   // an unwritable folder: the store says why
    return askOwnerToActivate() ? Claim::Raised : Claim::Running;
}

void SingleInstance::listen()
{
    const QString name = serverName(m_folder);
    // The lock is ours: a socket of that name is a leftover of a killed wallet.
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name))
        return;   // later starts say a wallet is running instead of raising it
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = m_server->nextPendingConnection()) {
            const auto consume = [this, peer] {
                if (peer->readAll().contains(kActivate))
                    emit activationRequested();
            };
            connect(peer, &QLocalSocket::readyRead, this, consume);
            connect(peer, &QLocalSocket::disconnected, this, [peer, consume] {
                consume();
                peer->deleteLater();
            });
            if (peer->bytesAvailable() > 0)
                consume();
        }
    });
}

bool SingleInstance::askOwnerToActivate() const
{
    QLocalSocket socket;
    socket.connectToServer(serverName(m_folder));
    if (!socket.waitForConnected(2000))
        return false;
    socket.write(kActivate);
    const bool sent = socket.waitForBytesWritten(2000) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}
