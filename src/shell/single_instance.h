#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One wallet process per data folder: two processes on one database would
// each keep their own view of it. The first start takes a lock file in the
// folder and listens on a local socket named after the folder; a later start
// on the same folder asks that process to come to the front and ends. A lock
// left by a process that was killed is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        First,     // this process owns the folder now
        Raised,    // another wallet owns it and was asked to come to the front
        Running,   // another wallet owns it but could not be reached
    };

    explicit SingleInstance(QString dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    Claim claim();
    QString dataFolder() const { return m_folder; }

    // The local socket's name: a hash of the folder's canonical path, so
    // that two spellings of one folder meet and no path leaks into /tmp.
    static QString serverName(const QString &dataFolder);
    static QString lockFileName();

signals:
    // A later start on the same folder wants this wallet's window.
    void activationRequested();

private:
    bool askOwnerToActivate() const;
    void listen();

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
