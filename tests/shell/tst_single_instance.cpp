// One wallet process per data folder, across real processes: this test
// starts itself as the other wallet ("hold FOLDER" claims the folder and
// waits), asks it to come to the front, and kills it to leave a stale lock.

#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The other wallet: claims the folder, says so, and prints a line for every
// activation request until it is killed.
int holdFolder(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    const auto claimed = instance.claim();
    std::printf("%s\n", claimed == SingleInstance::Claim::First ? "first" : "not first");
    std::fflush(stdout);
    QObject::connect(&instance, &SingleInstance::activationRequested, [] {
        std::printf("activated\n");
        std::fflush(stdout);
    });
    return app.exec();
}

}

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private:
    // Starts the other wallet on `folder` and waits until it has claimed it.
    bool startHolder(QProcess &holder, const QString &folder)
    {
        holder.start(QCoreApplication::applicationFilePath(), {u"hold"_s, folder});
        if (!holder.waitForStarted(5000))
            return false;
        if (!QTest::qWaitFor([&] { return holder.canReadLine(); }, 10000))
            return false;
        return holder.readLine().trimmed() == "first";
    }

private slots:
    void aSecondStartRaisesTheFirst()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(u"Documents"_s);
        QProcess holder;
        QVERIFY(startHolder(holder, folder));

        SingleInstance second(folder);
        QCOMPARE(second.claim(), SingleInstance::Claim::Raised);
        QVERIFY(QTest::qWaitFor([&] { return holder.canReadLine(); }, 10000));
        QCOMPARE(holder.readLine().trimmed(), QByteArray("activated"));

        // Another spelling of the same folder is the same folder.
        SingleInstance third(folder + u"/../Documents/"_s);
        QCOMPARE(third.claim(), SingleInstance::Claim::Raised);

        // A different folder is a different wallet.
        SingleInstance elsewhere(home.filePath(u"Other"_s));
        QCOMPARE(elsewhere.claim(), SingleInstance::Claim::First);

        holder.kill();
        holder.waitForFinished();
    }

    void aKilledWalletDoesNotBlockTheNextStart()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(u"Documents"_s);
        QProcess holder;
        QVERIFY(startHolder(holder, folder));
        holder.kill();   // SIGKILL: the lock file and the socket stay behind
        QVERIFY(holder.waitForFinished(5000));
        QVERIFY(QFile::exists(QDir(folder).filePath(SingleInstance::lockFileName())));

        SingleInstance next(folder);
        QCOMPARE(next.claim(), SingleInstance::Claim::First);

        // And it answers the start after it.
        QSignalSpy activations(&next, &SingleInstance::activationRequested);
        SingleInstance later(folder);
        QCOMPARE(later.claim(), SingleInstance::Claim::Raised);
        QVERIFY(activations.wait(5000));
    }

    void aWalletThatDoesNotAnswerIsStillRunning()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(u"Documents"_s);
        QProcess holder;
        QVERIFY(startHolder(holder, folder));
        ::kill(pid_t(holder.processId()), SIGSTOP);   // hung: holds the lock, reads nothing
        QLocalServer::removeServer(SingleInstance::serverName(folder));

        SingleInstance second(folder);
        QCOMPARE(second.claim(), SingleInstance::Claim::Running);
        ::kill(pid_t(holder.processId()), SIGKILL);
        holder.waitForFinished();
    }

    void theFolderIsMadeOwnerOnly()
    {
        QTemporaryDir home;
        const QString folder = home.filePath(u"Documents"_s);
        SingleInstance instance(folder);
        QCOMPARE(instance.claim(), SingleInstance::Claim::First);
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(folder) & others, QFileDevice::Permissions());
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "hold") == 0)
        return holdFolder(argc, argv);
    QCoreApplication app(argc, argv);
    tst_SingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"
