#include "devnet_process.h"
#include "net/apis.h"
#include "net_test_support.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// The options scripts/run starts the local chain with, and its fixture loading.
class tst_DevnetOptions : public QObject
{
    Q_OBJECT

    static quint16 freePortRun(int count)
    {
        // A run of `count` free loopback ports, found by probing.
        for (quint16 first = 20000; first < 60000; first += quint16(count)) {
            bool free = true;
            for (int i = 0; i < count && free; ++i) {
                QTcpServer probe;
                free = probe.listen(QHostAddress::LocalHost, quint16(first + i));
            }
            if (free)
                return first;
        }
        return 0;
    }

    std::optional<QString> aliceBalance()
    {
        auto result = awaitResult<GetUsedTokenBalanceDetailEntity>([this](NetCallback<GetUsedTokenBalanceDetailEntity> done) {
            Apis::getUsedTokenBalanceDetail(1, kAlice, this, std::move(done));
        });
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
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("corvid-devnet.json"));
        DevnetProcess devnet;
        QString error;
        QVERIFY2(devnet.start(&error, {"--write-config", path}), qPrintable(error));
        QVERIFY(QFile::exists(path));
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(path) & others, QFileDevice::Permissions());
    }

    void fixedPortsAndWelcomeGrant()
    {
        const quint16 first = freePortRun(7);
        QVERIFY(first > 0);
        DevnetProcess devnet;
        QString error;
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
        const auto symbols = [this] {
            QStringList list;
            auto result = awaitResult<WalletInstanceListEntity>([this](NetCallback<WalletInstanceListEntity> done) {
                Apis::getInstanceList(this, std::move(done));
            });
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
        QCOMPARE(symbols(), before);
    }

    void busyBasePortFails()
    {
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost));
        DevnetProcess devnet;
        QString error;
        QVERIFY(!devnet.start(&error, {"--base-port", QString::number(squatter.serverPort())}));
    }
};

QTEST_GUILESS_MAIN(tst_DevnetOptions)
#include "tst_devnet_options.moc"
