// When the upgrade check finds a newer version, and where its button may
// send the browser.

#include "app/deploy_config.h"
#include "flows/upgrade_manger.h"

#include <QJsonObject>

#include <QTest>

// Checks two decisions as tables: whether an announced version number beats the installed version
// text, and whether an address may be opened. Qt Test runs each _data slot first, then the slot of
// the same name once per row, with QFETCH finding columns by name. The version rows need no setup,
// while each address row first replaces the shared deployment configuration, because the address
// check takes its local-chain answer from there.
class tst_UpgradeManger : public QObject
{
    Q_OBJECT

private slots:
    void comparesVersions_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<std::optional<qint64>>("announced");
        QTest::addColumn<UpgradeManger::Comparison>("comparison");

        using C = UpgradeManger::Comparison;
        // Without its dots "1.0.9" becomes 109, so 110 is the smallest number that counts as
        // newer; the next two rows pin equal and lower as Latest.
        QTest::newRow("1.0.9 against 110") << "1.0.9" << std::optional<qint64>(110) << C::Upgrade;
        QTest::newRow("1.0.9 against 109") << "1.0.9" << std::optional<qint64>(109) << C::Latest;
        QTest::newRow("1.0.9 against 108") << "1.0.9" << std::optional<qint64>(108) << C::Latest;
        QTest::newRow("2.1.3 against 214") << "2.1.3" << std::optional<qint64>(214) << C::Upgrade;
        // Dots are dropped, not compared part by part.
        QTest::newRow("1.10.0 against 200") << "1.10.0" << std::optional<qint64>(200) << C::Latest;
        // Either side unreadable: no dialog, and on request no "latest_version".
        QTest::newRow("no announced number") << "1.0.9" << std::optional<qint64>() << C::Unreadable;
        // The announced 999 is above anything these texts could yield if read in part, such as 109
        // here, so a lenient reading would show up as Upgrade.
        QTest::newRow("a pre-release") << "1.0.9-beta" << std::optional<qint64>(999) << C::Unreadable;
        QTest::newRow("letters") << "v1.0" << std::optional<qint64>(999) << C::Unreadable;
        QTest::newRow("empty") << "" << std::optional<qint64>(999) << C::Unreadable;
        QTest::newRow("dots only") << "..." << std::optional<qint64>(999) << C::Unreadable;
        QTest::newRow("spaces") << " 1.0.9" << std::optional<qint64>(999) << C::Unreadable;
        // Twenty nines exceed the largest qint64, 9223372036854775807, so the text counts as
        // unreadable instead of wrapping or being clamped.
        QTest::newRow("too long for a number") << "99999999999999999999" << std::optional<qint64>(1) << C::Unreadable;
    }

    void comparesVersions()
    {
        QFETCH(QString, installed);
        QFETCH(std::optional<qint64>, announced);
        QFETCH(UpgradeManger::Comparison, comparison);
        QCOMPARE(UpgradeManger::compare(installed, announced), comparison);
        // isNewer is true for Upgrade alone, so Latest and Unreadable both come out as false.
        QCOMPARE(UpgradeManger::isNewer(installed, announced), comparison == UpgradeManger::Comparison::Upgrade);
    }

    // Plain http to this machine is a local chain's only (the developers'
    // configuration names its node there).
    void opensOnlySafeAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("localChain");
        QTest::addColumn<bool>("opens");

        QTest::newRow("https") << "https://download.example.org/corvid-1.1.0.exe" << false << true;
        QTest::newRow("http to loopback") << "http://127.0.0.1:18543/corvid.exe" << true << true;
        QTest::newRow("http to localhost") << "http://localhost/corvid.exe" << true << true;
        // Same address as two rows up with only the configuration changed: loopback http is
        // refused once the node is not local.
        QTest::newRow("http to loopback, released") << "http://127.0.0.1:18543/corvid.exe" << false << false;
        QTest::newRow("http to localhost, released") << "http://localhost/corvid.exe" << false << false;
        QTest::newRow("http elsewhere") << "http://download.example.org/corvid.exe" << true << false;
        QTest::newRow("a local file") << "file:///tmp/corvid.exe" << true << false;
        QTest::newRow("a script") << "javascript:alert(1)" << true << false;
        QTest::newRow("no scheme") << "download.example.org/corvid.exe" << true << false;
        QTest::newRow("empty") << "" << true << false;
    }

    void opensOnlySafeAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, localChain);
        QFETCH(bool, opens);
        const QString node = localChain ? QStringLiteral("http://127.0.0.1:18540") : QStringLiteral("https://node.example.org");
        // Set before the check, since isDownloadAddress receives only the address; the loopback
        // nodeUrl is what makes the configuration count as a local chain.
        DeployConfig::setJson(QJsonObject{{"networks", QJsonObject{{"Mainnet", QJsonObject{{"nodeUrl", node}}}}}});
        QCOMPARE(UpgradeManger::isDownloadAddress(address), opens);
    }
};

QTEST_MAIN(tst_UpgradeManger)
#include "tst_upgrade_manger.moc"
