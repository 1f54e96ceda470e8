#include "app/deploy_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

namespace {

// A configuration that loads: every base on the local chain's loopback.
QJsonObject goodConfig()
{
    const QJsonObject network{{"nodeUrl", "http://127.0.0.1:1"},
                              {"scanUrl", "http://127.0.0.1:2"},
                              {"serviceUrl", "http://localhost:3"},
                              {"domainUrl", "https://www.example.invalid"},
                              {"traceUrl", "http://[::1]:4"}};
    return {{"networks", QJsonObject{{"Mainnet", network}, {"Kelnet", network}}},
            {"dappServiceUrl", "http://127.0.0.1:5"},
            {"deviceStatsBaseUrl", "https://stats.example.invalid"},
            {"shareLinkHost", "https://www.example.invalid"},
            {"aesIv", "0123456789abcdef"},
            {"objectStorage", QJsonObject{{"endpoint", "https://objects.example.invalid"}}}};
}

// Sets the member at a dotted path ("networks.Mainnet.nodeUrl").
void setAt(QJsonObject &object, const QStringList &path, const QJsonValue &value)
{
    if (path.size() == 1) {
        object[path.first()] = value;
        return;
    }
    QJsonObject inner = object.value(path.first()).toObject();
    setAt(inner, path.mid(1), value);
    object[path.first()] = inner;
}

QString write(const QTemporaryDir &dir, const QByteArray &content)
{
    QFile f(dir.filePath("corvid.json"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(content);
    return f.fileName();
}

}

class tst_DeployConfig : public QObject
{
    Q_OBJECT

private slots:
    void readsTypedValues()
    {
        QTemporaryDir dir;
        QJsonObject config = goodConfig();
        setAt(config, {"networks", "Kelnet", "nodeUrl"}, "http://127.0.0.1:9");
        const QString path = write(dir, QJsonDocument(config).toJson());

        QString error;
        QVERIFY2(DeployConfig::loadFile(path, &error), qPrintable(error));
        QCOMPARE(DeployConfig::network("Kelnet").nodeUrl, QString("http://127.0.0.1:9"));
        QCOMPARE(DeployConfig::network("Mainnet").nodeUrl, QString("http://127.0.0.1:1"));
        QCOMPARE(DeployConfig::aesIv(), QByteArray("0123456789abcdef"));
        QCOMPARE(DeployConfig::dappServiceUrl(), QString("http://127.0.0.1:5"));
    }

    // Qt's own JSON reader drops a leading U+FEFF from every text it reads.
    void keepsALeadingByteOrderMark()
    {
        QTemporaryDir dir;
        QJsonObject config = goodConfig();
        const QString bom(QChar(0xFEFF));
        setAt(config, {"aesIv"}, bom + "0123456789abc");   // 16 bytes of UTF-8
        setAt(config, {"networks", "Kelnet", "name"}, bom + "Kel");
        const QString path = write(dir, QJsonDocument(config).toJson());

        QString error;
        QVERIFY2(DeployConfig::loadFile(path, &error), qPrintable(error));
        QCOMPARE(DeployConfig::aesIv(), (bom + "0123456789abc").toUtf8());
        QCOMPARE(DeployConfig::json().value("networks").toObject().value("Kelnet").toObject().value("name").toString(),
                 bom + "Kel");
    }

    void theShippedConfigurationLoads()
    {
        QString error;
        QVERIFY2(DeployConfig::loadFile(CORVID_SOURCE_DIR "/config/corvid.json", &error), qPrintable(error));
        QVERIFY(!DeployConfig::isLocalChain());   // a release: no loopback http anywhere
        QVERIFY(!DeployConfig::isAllowedBase(QUrl("http://127.0.0.1:18540")));
    }

    // A bad file is refused with a message that names the file and what is
    // wrong with it; the values loaded before stay.
    void keepsValuesOnBadFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not json") << QByteArray("{nope") << "is not valid JSON";
        QTest::newRow("list") << QByteArray("[1,2]") << "must be a JSON object, found a list";
        QTest::newRow("single value") << QByteArray("5") << "must be a JSON object, found a single value";
        QTest::newRow("no IV") << QByteArray("{\"dappServiceUrl\":\"http://127.0.0.1:2\"}") << "\"aesIv\"";
        QTest::newRow("short IV") << QByteArray("{\"aesIv\":\"0123456789abcde\"}") << "16 bytes";
        QTest::newRow("IV not a text") << QByteArray("{\"aesIv\":1234567890123456}") << "\"aesIv\"";
        // 16 characters but 17 bytes: the cipher takes bytes.
        QTest::newRow("IV of 16 characters, not bytes") << QByteArray("{\"aesIv\":\"0123456789abcde\xc3\xa9\"}")
                                                        << "16 bytes";
    }

    void keepsValuesOnBadFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        DeployConfig::setJson(QJsonObject{{"aesIv", "fedcba9876543210"}});
        QTemporaryDir dir;
        const QString path = write(dir, content);
        QString error;
        QVERIFY(!DeployConfig::loadFile(path, &error));
        QVERIFY2(error.contains(path) && error.contains(message), qPrintable(error));
        QVERIFY2(!error.contains("no error occurred"), qPrintable(error));
        QCOMPARE(DeployConfig::aesIv(), QByteArray("fedcba9876543210"));
    }

    // Every base is checked at load, so a bad one stops the start instead of
    // failing each request later; the message names the key.
    void refusesABadBase_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("a number") << "networks.Mainnet.nodeUrl" << QJsonValue(5);
        QTest::newRow("empty") << "networks.Kelnet.scanUrl" << QJsonValue("");
        QTest::newRow("missing") << "networks.Kelnet.serviceUrl" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("ftp") << "networks.Mainnet.domainUrl" << QJsonValue("ftp://files.example.invalid");
        QTest::newRow("http without host") << "networks.Mainnet.traceUrl" << QJsonValue("http://");
        QTest::newRow("https without host") << "dappServiceUrl" << QJsonValue("https://");
        QTest::newRow("plain http to a remote host") << "deviceStatsBaseUrl" << QJsonValue("http://alice:hunter2@stats.example.com");
        QTest::newRow("http to a look-alike of loopback") << "shareLinkHost" << QJsonValue("http://127.0.0.1.example.com");
        QTest::newRow("no scheme") << "objectStorage.endpoint" << QJsonValue("objects.example.invalid");
        QTest::newRow("networks a list") << "networks" << QJsonValue(QJsonArray{1, 2});
        QTest::newRow("network a number") << "networks.Kelnet" << QJsonValue(1);
        QTest::newRow("browser start page on plain http") << "browserStartPage" << QJsonValue("http://dapps.example.com");
        QTest::newRow("browser start page not a text") << "browserStartPage" << QJsonValue(true);
    }

    void refusesABadBase()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject config = goodConfig();
        if (value.isUndefined()) {
            QJsonObject networks = config["networks"].toObject();
            QJsonObject kelnet = networks["Kelnet"].toObject();
            kelnet.remove("serviceUrl");
            networks["Kelnet"] = kelnet;
            config["networks"] = networks;
        } else {
            setAt(config, key.split('.'), value);
        }
        QTemporaryDir dir;
        const QString path = write(dir, QJsonDocument(config).toJson());
        QString error;
        QVERIFY(!DeployConfig::loadFile(path, &error));
        QVERIFY2(error.contains('"' + key + '"'), qPrintable(error));
        QVERIFY2(!error.contains("hunter2"), qPrintable(error));   // the message is logged
    }

    // A device or a pipe named by mistake would never end or fill the
    // memory: only regular files of at most 1 MiB are read.
    void readsOnlySmallRegularFiles()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!DeployConfig::loadFile("/dev/zero", &error));
        QVERIFY2(error.contains("/dev/zero") && error.contains("not a regular file"), qPrintable(error));

        const QString fifo = dir.filePath("fifo.json");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!DeployConfig::loadFile(fifo, &error));   // returns at once: nobody writes the pipe
        QVERIFY2(error.contains("not a regular file"), qPrintable(error));

        QVERIFY(!DeployConfig::loadFile(dir.path(), &error));
        QVERIFY2(error.contains("not a regular file"), qPrintable(error));

        QJsonObject config = goodConfig();
        config["padding"] = QString(1024 * 1024, 'x');
        QVERIFY(!DeployConfig::loadFile(write(dir, QJsonDocument(config).toJson()), &error));
        QVERIFY2(error.contains("larger than"), qPrintable(error));

        QVERIFY(!DeployConfig::loadFile(dir.filePath("missing.json"), &error));
        QVERIFY2(error.contains("no such file"), qPrintable(error));
    }

    // The browser's start page is optional; one that is given is a base.
    void browserStartPageIsOptional()
    {
        QTemporaryDir dir;
        QJsonObject config = goodConfig();
        config.remove("browserStartPage");
        QString error;
        QVERIFY2(DeployConfig::loadFile(write(dir, QJsonDocument(config).toJson()), &error), qPrintable(error));
        QCOMPARE(DeployConfig::text("browserStartPage"), QString());
        config["browserStartPage"] = "https://dapps.example.com/home";
        QVERIFY2(DeployConfig::loadFile(write(dir, QJsonDocument(config).toJson()), &error), qPrintable(error));
        QCOMPARE(DeployConfig::text("browserStartPage"), "https://dapps.example.com/home");
    }

    // Plain http to this machine is the local chain's: a configuration whose
    // built-in networks are on https (a release) refuses it for any base,
    // and so does every check of an address made under it.
    void loopbackOnlyForALocalChain_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("directory") << "dappServiceUrl" << "http://127.0.0.1:5";
        QTest::newRow("object store") << "objectStorage.endpoint" << "http://localhost:9000";
        QTest::newRow("browser start page") << "browserStartPage" << "http://[::1]:8080/";
        QTest::newRow("a network's explorer") << "networks.Kelnet.scanUrl" << "http://127.0.0.1:2";
    }

    void loopbackOnlyForALocalChain()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QJsonObject network{{"nodeUrl", "https://node.example.invalid"},
                                  {"scanUrl", "https://scan.example.invalid"},
                                  {"serviceUrl", "https://price.example.invalid"},
                                  {"domainUrl", "https://www.example.invalid"},
                                  {"traceUrl", "https://trace.example.invalid"}};
        QJsonObject release = goodConfig();
        release["networks"] = QJsonObject{{"Mainnet", network}, {"Kelnet", network}};
        release["dappServiceUrl"] = "https://dapp.example.invalid";
        QTemporaryDir dir;
        QString error;
        QVERIFY2(DeployConfig::loadFile(write(dir, QJsonDocument(release).toJson()), &error), qPrintable(error));
        QVERIFY(!DeployConfig::isLocalChain());
        QVERIFY(!DeployConfig::isAllowedBase(QUrl(value)));
        QVERIFY(DeployConfig::isAllowedBase(QUrl("https://127.0.0.1:5")));   // certificates still checked

        QJsonObject withLoopback = release;
        setAt(withLoopback, key.split('.'), value);
        QVERIFY(!DeployConfig::loadFile(write(dir, QJsonDocument(withLoopback).toJson()), &error));
        QVERIFY2(error.contains('"' + key + '"'), qPrintable(error));

        // A local chain's configuration names its node on loopback.
        setAt(withLoopback, {"networks", "Mainnet", "nodeUrl"}, "http://127.0.0.1:1");
        QVERIFY2(DeployConfig::loadFile(write(dir, QJsonDocument(withLoopback).toJson()), &error), qPrintable(error));
        QVERIFY(DeployConfig::isLocalChain());
        QVERIFY(DeployConfig::isAllowedBase(QUrl(value)));
    }

    void loopbackHosts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loopback");
        QTest::newRow("127.0.0.1") << "127.0.0.1" << true;
        QTest::newRow("elsewhere in 127/8") << "127.45.0.9" << true;
        QTest::newRow("::1") << "::1" << true;
        QTest::newRow("IPv4 in IPv6") << "::ffff:127.0.0.1" << true;
        QTest::newRow("localhost") << "localhost" << true;
        QTest::newRow("LOCALHOST with a dot") << "LOCALHOST." << true;
        QTest::newRow("a name under localhost") << "api.localhost" << true;
        QTest::newRow("unspecified v4") << "0.0.0.0" << true;
        QTest::newRow("unspecified v6") << "::" << true;
        QTest::newRow("a public name") << "node.example.com" << false;
        QTest::newRow("look-alike") << "127.0.0.1.example.com" << false;
        QTest::newRow("ends in localhost") << "notlocalhost" << false;
        QTest::newRow("LAN") << "192.168.1.10" << false;
        QTest::newRow("empty") << "" << false;
    }

    void loopbackHosts()
    {
        QFETCH(QString, host);
        QFETCH(bool, loopback);
        QCOMPARE(DeployConfig::isLoopbackHost(host), loopback);
    }

    void ivMustBeSixteenBytes()
    {
        DeployConfig::setJson(QJsonObject{{"aesIv", "short"}});
        QVERIFY(DeployConfig::aesIv().isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_DeployConfig)
#include "tst_deploy_config.moc"
