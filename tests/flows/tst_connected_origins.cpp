// The origin a page's request is bound to, in its one normal form, and which
// origins may ask the wallet anything; then the origins a wallet is
// connected to, kept per wallet.

#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "flows/connected_origins.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_ConnectedOrigins : public QObject
{
    Q_OBJECT

    // The developers' configuration: the built-in node on loopback.
    static QJsonObject localChain()
    {
        return {{u"networks"_s, QJsonObject{{u"Mainnet"_s, QJsonObject{{u"nodeUrl"_s, u"http://127.0.0.1:18540"_s}}}}}};
    }

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(GlobalDataSp::init(m_dir.filePath(u"settings.ini"_s)));
    }

    void origins_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("https") << u"https://Dapp.Example"_s << u"https://dapp.example:443"_s << true;
        QTest::newRow("https with port") << u"https://dapp.example:8443"_s << u"https://dapp.example:8443"_s << true;
        QTest::newRow("http on the internet") << u"http://dapp.example"_s << u"http://dapp.example:80"_s << false;
        QTest::newRow("http on loopback") << u"http://127.0.0.1:5000"_s << u"http://127.0.0.1:5000"_s << true;
        QTest::newRow("http localhost") << u"http://localhost:5000"_s << u"http://localhost:5000"_s << true;
        QTest::newRow("file") << u"file:///tmp/a.html"_s << QString() << false;
        QTest::newRow("data") << u"data:text/html,hi"_s << QString() << false;
        QTest::newRow("none") << QString() << QString() << false;
        // Hosts in their ASCII form: a look-alike reads "xn--…", never as
        // the name it imitates.
        QTest::newRow("punycode look-alike") << u"https://xn--pple-43d.com"_s << u"https://xn--pple-43d.com:443"_s
                                             << true;
        QTest::newRow("Cyrillic a, written out") << u"https://\u0430pple.com/x"_s << u"https://xn--pple-43d.com:443"_s
                                                 << true;
        QTest::newRow("mixed scripts") << u"https://P\u0430ypal.com"_s << u"https://xn--pypal-4ve.com:443"_s << true;
        QTest::newRow("plain international name") << u"https://b\u00fccher.example"_s
                                                  << u"https://xn--bcher-kva.example:443"_s << true;
        // IPv6 hosts in brackets, as in an address: the port stays apart.
        QTest::newRow("IPv6 with a port") << u"https://[2001:db8::1]:8080"_s << u"https://[2001:db8::1]:8080"_s
                                          << true;
        QTest::newRow("IPv6, default port") << u"https://[2001:db8::1:8080]"_s
                                            << u"https://[2001:db8::1:8080]:443"_s << true;
        QTest::newRow("IPv6 loopback") << u"http://[::1]:8080"_s << u"http://[::1]:8080"_s << true;
    }
    void origins()
    {
        QFETCH(QString, origin);
        QFETCH(QString, key);
        QFETCH(bool, trusted);
        DeployConfig::setJson(localChain());
        QCOMPARE(BridgeOrigin::key(QUrl(origin)), key);
        QCOMPARE(BridgeOrigin::isTrusted(QUrl(origin)), trusted);
    }

    // Pages on this machine over plain http are the local chain's; with a
    // release configuration no such page may ask the wallet anything.
    void loopbackPagesOnlyForALocalChain_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::newRow("127.0.0.1") << u"http://127.0.0.1:5000"_s;
        QTest::newRow("localhost") << u"http://localhost:5000"_s;
        QTest::newRow("IPv6 loopback") << u"http://[::1]:5000"_s;
    }

    void loopbackPagesOnlyForALocalChain()
    {
        QFETCH(QString, origin);
        QJsonObject release = localChain();
        release.insert(u"networks"_s, QJsonObject{{u"Mainnet"_s, QJsonObject{{u"nodeUrl"_s, u"https://node.example"_s}}}});
        DeployConfig::setJson(release);
        QVERIFY(!BridgeOrigin::isTrusted(QUrl(origin)));
        QVERIFY(BridgeOrigin::isTrusted(QUrl(u"https://dapp.example"_s)));
        DeployConfig::setJson(localChain());
        QVERIFY(BridgeOrigin::isTrusted(QUrl(origin)));
    }

    // One origin is kept once, in its normal form, for its wallet only.
    void keptPerWallet()
    {
        DeployConfig::setJson(localChain());
        const QString alice = u"alice"_s;
        const QString bob = u"bob"_s;
        QVERIFY(ConnectedOrigins::add(alice, QUrl(u"https://Dapp.Example/page?x=1"_s)));
        QVERIFY(ConnectedOrigins::add(alice, QUrl(u"https://dapp.example:443/other"_s)));
        QCOMPARE(ConnectedOrigins::of(alice), QStringList{u"https://dapp.example:443"_s});
        QVERIFY(ConnectedOrigins::contains(alice, QUrl(u"https://dapp.example/"_s)));
        QVERIFY(!ConnectedOrigins::contains(bob, QUrl(u"https://dapp.example/"_s)));
        // No wallet or no origin: nothing is kept.
        QVERIFY(!ConnectedOrigins::add(QString(), QUrl(u"https://dapp.example"_s)));
        QVERIFY(!ConnectedOrigins::add(alice, QUrl(u"file:///tmp/a.html"_s)));
        QVERIFY(!ConnectedOrigins::remove(alice, u"https://other.example:443"_s));
        QVERIFY(ConnectedOrigins::remove(alice, u"https://dapp.example:443"_s));
        QVERIFY(ConnectedOrigins::of(alice).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ConnectedOrigins)
#include "tst_connected_origins.moc"
