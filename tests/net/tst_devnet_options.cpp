/*
 * Starts a local chain process with different command-line options and checks the written
 * configuration, the ports it takes, the welcome grant, fixture loading and the refusal of bad
 * values. Each test owns its DevnetProcess, so no chain state passes from one test to the next.
 * Tests that query through Apis start the chain first, then apply its configuration and initialise
 * HttpUtil, and only then send a request.
 */
#include "devnet_process.h"
#include "net/apis.h"
#include "net_test_support.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

// The options scripts/run starts the local chain with, and its fixture loading.
class tst_DevnetOptions : public QObject
{
    Q_OBJECT

    std::optional<QString> aliceBalance()
    {
        // No answer, a failed one, a value that is not known and an empty list all give nullopt,
        // so a comparison with a balance fails instead of reading a missing first entry.
        auto result = awaitResult(Apis::getUsedTokenBalanceDetail(1, kAlice));
        if (!result || !result->ok() || !result->value().isKnown() || result->value().data->isEmpty())
            return std::nullopt;
        return result->value().data->at(0).tokenBalance;
    }

    const QString kAlice = QStringLiteral("NAliceAliceAliceAliceAliceAlice12");

private slots:
    // The written configuration may carry the template's access and
    // storage keys: only its owner may read it.
    void writtenConfigurationIsOwnerOnly()
    {
        // Declared before the process and so destroyed after it: the directory outlives the chain
        // that writes into it, and is then removed with the file.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("corvid-devnet.json"));
        DevnetProcess devnet;
        QString error;
        QVERIFY2(devnet.start(&error, {"--write-config", path}), qPrintable(error));
        QVERIFY(QFile::exists(path));
        // Only group and other bits are masked in, so the owner's own bits do not matter: mode
        // 0600 leaves nothing, while 0640 leaves ReadGroup and fails.
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
    }

    void fixedPortsAndWelcomeGrant()
    {
        // The chain takes seven consecutive ports from the base port, so the whole run has to be
        // free, not just the first.
        const quint16 first = DevnetProcess::freePortRun(7);
        QVERIFY(first > 0);
        DevnetProcess devnet;
        QString error;
        // The grant is given in the smallest unit: 1500000000 is read back below as a balance of
        // 1.5.
        QVERIFY2(devnet.start(&error, {"--base-port", QString::number(first), "--welcome-grant", "1500000000"}),
                 qPrintable(error));
        QVERIFY2(devnet.applyConfiguration(&error), qPrintable(error));
        Translator::instance().install(1);
        HttpUtil::init();

        QCOMPARE(devnet.base("node"), QStringLiteral("http://127.0.0.1:%1").arg(first));

        // Granted once, on the first look, not again on the next.
        QCOMPARE(aliceBalance(), std::optional<QString>(QStringLiteral("1.5")));
        QCOMPARE(aliceBalance(), std::optional<QString>(QStringLiteral("1.5")));
    }

    void badFixtureChangesNothing()
    {
        DevnetProcess devnet;
        QString error;
        QVERIFY2(devnet.start(&error) && devnet.applyConfiguration(&error), qPrintable(error));
        HttpUtil::init();
        // A failed request gives an empty list. That is why the first list must not be empty: two
        // failures would otherwise compare equal.
        const auto symbols = [] {
            QStringList list;
            auto result = awaitResult(Apis::getInstanceList());
            if (result && result->ok()) {
                for (const auto &instance : result->value().data)
                    list << instance.symbol.value_or(QString());
            }
            return list;
        };
        const QStringList before = symbols();
        QVERIFY(!before.isEmpty());

        // A good section followed by a bad one: refused as a whole.
        const Json answer = devnet.admin(QStringLiteral("/admin/fixture"),
                                         {{"instances", {{{"id", 7}, {"symbol", "SEVEN"}, {"tokenId", 1}}}},
                                          {"balances", {{{"address", 5}}}}});
        QVERIFY(answer.contains("error"));
        // SEVEN would be in the list if the good instances section had been applied before the
        // numeric address under balances was refused.
        QCOMPARE(symbols(), before);
    }

    void badOptionsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Each row is an option followed by its value; the test looks for both entries in the
        // error message.
        QTest::newRow("port beyond 65535") << QStringList{"--base-port", "70000"};
        // Seven ports from 65530 would end at 65536, one too many; 65529 is the highest base that
        // fits.
        QTest::newRow("port leaving no room for seven") << QStringList{"--base-port", "65530"};
        QTest::newRow("port not a number") << QStringList{"--base-port", "abc"};
        QTest::newRow("port negative") << QStringList{"--base-port", "-5"};
        QTest::newRow("ports fewer than seven") << QStringList{"--ports", "20001,20002,20003"};
        QTest::newRow("ports more than seven") << QStringList{"--ports", "20001,20002,20003,20004,20005,20006,20007,20008"};
        QTest::newRow("ports beyond 65535") << QStringList{"--ports", "20001,20002,20003,20004,20005,20006,70000"};
        QTest::newRow("confirm delay negative") << QStringList{"--confirm-delay-ms", "-1000"};
        QTest::newRow("block interval not a number") << QStringList{"--block-interval-ms", "2s"};
        QTest::newRow("welcome grant fraction") << QStringList{"--welcome-grant", "1.5"};
        QTest::newRow("idle timeout 0") << QStringList{"--idle-timeout-s", "0"};
        QTest::newRow("idle timeout past an hour") << QStringList{"--idle-timeout-s", "3601"};
    }

    void badOptionsAreRefused()
    {
        QFETCH(QStringList, arguments);
        DevnetProcess devnet;
        QString error;
        QVERIFY(!devnet.start(&error, arguments));
        // The message names the option and the value it refused.
        QVERIFY2(error.contains(arguments[0] + " must be") && error.contains(arguments[1]), qPrintable(error));
    }

    void restartsAtOnceOnTheSamePorts()
    {
        const quint16 first = DevnetProcess::freePortRun(7);
        QVERIFY(first > 0);
        const QStringList arguments{"--base-port", QString::number(first)};
        QString error;
        // Held by pointer so that the first chain can be ended in mid-test while the client socket
        // stays open.
        auto devnet = std::make_unique<DevnetProcess>();
        QVERIFY2(devnet->start(&error, arguments), qPrintable(error));
        // A client still connected when the chain goes: its port lingers in the kernel.
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, first);
        QVERIFY(client.waitForConnected(2000));
        client.write("GET /api/v2/mergeApi?module=instance&method=getList HTTP/1.1\r\nHost: localhost\r\n\r\n");
        // Waiting for reply bytes shows that the chain itself served the connection; a completed
        // connect alone can come from the kernel's backlog.
        QVERIFY(QTest::qWaitFor([&] { return client.bytesAvailable() > 0; }, 2000));
        devnet.reset();

        DevnetProcess again;
        QVERIFY2(again.start(&error, arguments), qPrintable(error));
        QCOMPARE(again.base("node"), QStringLiteral("http://127.0.0.1:%1").arg(first));
    }

    void busyBasePortFails()
    {
        QTcpServer squatter;
        // Without a port argument the system picks a free one, which stays taken until the test
        // returns.
        QVERIFY(squatter.listen(QHostAddress::LocalHost));
        DevnetProcess devnet;
        QString error;
        QVERIFY(!devnet.start(&error, {"--base-port", QString::number(squatter.serverPort())}));
    }
};

QTEST_GUILESS_MAIN(tst_DevnetOptions)
#include "tst_devnet_options.moc"
