#include "devnet_process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// scripts/run with the real chain and a stand-in wallet (a shell that notes
// its pid and home, then sleeps): whatever stops the script stops both, and
// the chain going away leaves the wallet with its script.
class tst_RunScript : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    quint16 m_port = 0;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // False once the process has exited, a zombie nobody reaped yet included.
    static bool running(qint64 pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        return close > 0 && text.size() > close + 2 && text[close + 2] != 'Z';
    }

    static QList<qint64> childrenOf(qint64 pid)
    {
        QFile file(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
        QList<qint64> children;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &id : file.readAll().split(' '))
                if (!id.trimmed().isEmpty())
                    children << id.trimmed().toLongLong();
        return children;
    }

    bool chainAnswers() const
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        return socket.waitForConnected(1000);
    }

    // Starts scripts/run from the caller folder; the wallet's pid once it runs.
    qint64 startRun(QProcess &run, QString *home = nullptr)
    {
        QFile::remove(path("wallet.txt"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CORVID_RUN_NO_BUILD", "1");
        env.insert("CORVID_BUILD_DIR", path("build"));
        env.insert("CORVID_DEVNET_PORT", QString::number(m_port));
        env.insert("CORVID_RUN_HOME", "home");   // relative: read from the caller's folder
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("FAKE_WALLET_NOTE", path("wallet.txt"));
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(path("caller"));
        run.start(QStringLiteral(CORVID_SOURCE_DIR "/scripts/run"), {});
        if (!QTest::qWaitFor([this] { return QFile(path("wallet.txt")).size() > 0; }, 15000))
            return 0;
        QFile note(path("wallet.txt"));
        if (!note.open(QIODevice::ReadOnly))
            return 0;
        const QList<QByteArray> fields = note.readAll().trimmed().split(' ');
        if (home)
            *home = QString::fromUtf8(fields.value(1));
        return fields.value(0).toLongLong();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(path("build/bin")) && QDir().mkpath(path("caller")));
        QVERIFY(QFile::link(QStringLiteral(CORVID_DEVNET_PATH), path("build/bin/corvid-devnet")));
        QFile wallet(path("build/bin/corvid"));
        QVERIFY(wallet.open(QIODevice::WriteOnly));
        wallet.write("#!/bin/sh\necho \"$$ $HOME\" > \"$FAKE_WALLET_NOTE.tmp\"\n"
                     "mv \"$FAKE_WALLET_NOTE.tmp\" \"$FAKE_WALLET_NOTE\"\nexec sleep 60\n");
        wallet.close();
        QVERIFY(wallet.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_port = DevnetProcess::freePortRun(7);
        QVERIFY(m_port > 0);
    }

    void stoppingTheScriptStopsWalletAndChain_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("TERM") << int(SIGTERM);
        QTest::newRow("INT") << int(SIGINT);
        QTest::newRow("HUP") << int(SIGHUP);
        QTest::newRow("KILL") << int(SIGKILL);
    }

    void stoppingTheScriptStopsWalletAndChain()
    {
        QFETCH(int, signal);
        // Each row starts again at once on the same ports as the last.
        QProcess run;
        QString home;
        const qint64 wallet = startRun(run, &home);
        QVERIFY2(wallet > 0, run.readAllStandardError().constData());
        QCOMPARE(home, QDir(path("caller/home")).canonicalPath());
        QVERIFY(chainAnswers());

        ::kill(pid_t(run.processId()), signal);
        QVERIFY(run.waitForFinished(5000));
        QVERIFY(QTest::qWaitFor([wallet] { return !running(wallet); }, 5000));
        QVERIFY(QTest::qWaitFor([this] { return !chainAnswers(); }, 5000));
    }

    void theWalletOutlivesTheChainAndEndsTheRun()
    {
        QProcess run;
        const qint64 wallet = startRun(run);
        QVERIFY2(wallet > 0, run.readAllStandardError().constData());
        const QList<qint64> children = childrenOf(run.processId());
        QCOMPARE(children.size(), 2);
        const qint64 chain = children.value(0) == wallet ? children.value(1) : children.value(0);

        ::kill(pid_t(chain), SIGKILL);
        QByteArray said;
        QVERIFY(QTest::qWaitFor([&] { return (said += run.readAllStandardError()).contains("local chain stopped"); },
                                5000));
        QVERIFY(running(wallet));
        QCOMPARE(run.state(), QProcess::Running);

        ::kill(pid_t(wallet), SIGTERM);
        QVERIFY(run.waitForFinished(5000));
    }

    void refusesToStartWithoutADisplay()
    {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        env.insert("CORVID_RUN_NO_BUILD", "1");
        env.insert("CORVID_BUILD_DIR", path("build"));
        env.insert("FAKE_WALLET_NOTE", path("wallet.txt"));
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(path("caller"));
        run.start(QStringLiteral(CORVID_SOURCE_DIR "/scripts/run"), {});
        QVERIFY(run.waitForFinished(5000));
        QCOMPARE(run.exitCode(), 1);
        QVERIFY(run.readAllStandardError().contains("Xvfb"));
    }
};

QTEST_GUILESS_MAIN(tst_RunScript)
#include "tst_run_script.moc"
