#include "app/deploy_config.h"

#include <QTemporaryDir>
#include <QTest>

class tst_DeployConfig : public QObject
{
    Q_OBJECT

private slots:
    void readsTypedValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("corvid.json");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"networks\":{\"Kelnet\":{\"nodeUrl\":\"http://127.0.0.1:1\"}},"
                "\"aesIv\":\"0123456789abcdef\",\"dappServiceUrl\":\"http://127.0.0.1:2\"}");
        f.close();

        QString error;
        QVERIFY2(DeployConfig::loadFile(path, &error), qPrintable(error));
        QCOMPARE(DeployConfig::network("Kelnet").nodeUrl, QString("http://127.0.0.1:1"));
        QCOMPARE(DeployConfig::network("Mainnet").nodeUrl, QString());
        QCOMPARE(DeployConfig::aesIv(), QByteArray("0123456789abcdef"));
        QCOMPARE(DeployConfig::dappServiceUrl(), QString("http://127.0.0.1:2"));
    }

    void keepsValuesOnBadFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not json") << QByteArray("{nope");
        QTest::newRow("array") << QByteArray("[1,2]");
        QTest::newRow("no IV") << QByteArray("{\"dappServiceUrl\":\"http://127.0.0.1:2\"}");
        QTest::newRow("short IV") << QByteArray("{\"aesIv\":\"0123456789abcde\"}");
        QTest::newRow("IV not a text") << QByteArray("{\"aesIv\":1234567890123456}");
    }

    void keepsValuesOnBadFile()
    {
        QFETCH(QByteArray, content);
        DeployConfig::setJson(QJsonObject{{"aesIv", "fedcba9876543210"}});
        QTemporaryDir dir;
        QFile f(dir.filePath("bad.json"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        QString error;
        QVERIFY(!DeployConfig::loadFile(f.fileName(), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(DeployConfig::aesIv(), QByteArray("fedcba9876543210"));
    }

    void ivMustBeSixteenBytes()
    {
        DeployConfig::setJson(QJsonObject{{"aesIv", "short"}});
        QVERIFY(DeployConfig::aesIv().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_DeployConfig)
#include "tst_deploy_config.moc"
