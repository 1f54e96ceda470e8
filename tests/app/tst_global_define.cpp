/*
 * Checks the process-wide current addresses, ids and default group name against the loaded
 * deployment file. The values are reached through static calls, so they outlive a single test:
 * initTestCase prepares the config, the settings file and the language once, and Qt Test then runs
 * the slots in the order they are declared. The start-value test comes first because it expects
 * that nothing has been written yet. The test after it writes other values and ends with reset().
 */
#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/translator.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_GlobalDefine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(DeployConfig::loadFile(CORVID_SOURCE_DIR "/config/corvid.json", &error), qPrintable(error));
        // Checked before the path is used, since filePath() of a directory that could not be
        // created is an empty string.
        QVERIFY(m_dir.isValid());
        QVERIFY(GlobalDataSp::init(m_dir.filePath("settings.ini")));
        Translator::instance().install(1);
    }

    void startValuesComeFromTheDeployment()
    {
        const DeployConfig::NetworkBases main = DeployConfig::network("Mainnet");
        // Guards the comparisons below: two empty addresses would compare equal and prove nothing.
        QVERIFY(!main.nodeUrl.isEmpty());
        QCOMPARE(GlobalDefine::currentNodeUrl(), main.nodeUrl);
        QCOMPARE(GlobalDefine::currentScanUrl(), main.scanUrl);
        QCOMPARE(GlobalDefine::currentServiceUrl(), main.serviceUrl);
        QCOMPARE(GlobalDefine::currentDomainUrl(), main.domainUrl);
        QCOMPARE(GlobalDefine::dappServiceUrl(), DeployConfig::dappServiceUrl());
        QVERIFY(!GlobalDefine::dappServiceUrl().isEmpty());
        QCOMPARE(GlobalDefine::nativeTokenId(), 0);
        QCOMPARE(GlobalDefine::selectedWalletId(), 0);
    }

    void writesAreKeptUntilReset()
    {
        const DeployConfig::NetworkBases kel = DeployConfig::network("Kelnet");
        GlobalDefine::setCurrentNodeUrl(kel.nodeUrl);
        GlobalDefine::setCurrentDomainUrl(kel.domainUrl);
        GlobalDefine::setNativeTokenId(3);
        // The largest 64-bit value shows that the id is not narrowed to an int on its way in or
        // out.
        GlobalDefine::setSelectedWalletId(std::numeric_limits<qint64>::max());
        QCOMPARE(GlobalDefine::currentNodeUrl(), kel.nodeUrl);
        QCOMPARE(GlobalDefine::currentDomainUrl(), kel.domainUrl);
        QCOMPARE(GlobalDefine::nativeTokenId(), 3);
        QCOMPARE(GlobalDefine::selectedWalletId(), std::numeric_limits<qint64>::max());

        // Also puts the shared state back for the tests that follow.
        GlobalDefine::reset();
        QCOMPARE(GlobalDefine::currentNodeUrl(), DeployConfig::network("Mainnet").nodeUrl);
        QCOMPARE(GlobalDefine::selectedWalletId(), 0);
    }

    void defaultGroupNames()
    {
        // The order counts too: it is that of language indexes 1 to 5 in defaultGroupName_data.
        QCOMPARE(GlobalDefine::defaultGroupNameList(),
                 QStringList({"Default", "默认", "默認", "デフォルト", "기본값"}));
    }

    void dialogTypeText_data()
    {
        QTest::addColumn<EnumCommonCenterDialogType>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("success") << EnumCommonCenterDialogType::success << "EnumCommonCenterDialogType.success";
        QTest::newRow("fail") << EnumCommonCenterDialogType::fail << "EnumCommonCenterDialogType.fail";
        QTest::newRow("warning") << EnumCommonCenterDialogType::warning << "EnumCommonCenterDialogType.warning";
    }

    void dialogTypeText()
    {
        QFETCH(EnumCommonCenterDialogType, type);
        QFETCH(QString, text);
        QCOMPARE(toString(type), text);
    }

    void walletSelectRefreshNoticeHasNoPayload()
    {
        QObject listener;
        QList<QVariant> payloads;
        // Capturing the local list by reference works because the context is a local as well, so
        // the listener goes when the test ends.
        NoticeUtil::addListener(EnumNoticeEventType::walletSelectRefresh, &listener,
                                [&payloads](const QVariant &p) { payloads << p; });
        GlobalDefine::sendWalletSelectRefreshNotice();
        // A failed QCOMPARE returns from the test, so first() is not reached on an empty list.
        QCOMPARE(payloads.size(), 1);
        QVERIFY(!payloads.first().isValid());
    }

    void defaultGroupName_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");   // the current locale; "" none
        QTest::addColumn<QString>("name");

        // For indexes 1 to 5 the locale belongs to another language on purpose. Here a lookup by
        // zh_CN would give "默认", so "Default" proves that the index decides.
        QTest::newRow("English") << 1 << "zh_CN" << "Default";
        QTest::newRow("simplified Chinese") << 2 << "en_US" << "默认";
        QTest::newRow("traditional Chinese") << 3 << "en_US" << "默認";
        QTest::newRow("Japanese") << 4 << "en_US" << "デフォルト";
        QTest::newRow("Korean") << 5 << "en_US" << "기본값";
        QTest::newRow("device zh_TW") << 0 << "zh_TW" << "默認";
        QTest::newRow("device zh_HK") << 0 << "zh_HK" << "默認";
        QTest::newRow("device zh_CN") << 0 << "zh_CN" << "默认";
        QTest::newRow("device en_US") << 0 << "en_US" << "Default";
        QTest::newRow("device ja_JP") << 0 << "ja_JP" << "デフォルト";
        QTest::newRow("device ko_KR") << 0 << "ko_KR" << "기본값";
        // A locale outside the supported languages gets the English name.
        QTest::newRow("device fr_FR") << 0 << "fr_FR" << "Default";
        QTest::newRow("no locale") << 0 << "" << "默认";
        QTest::newRow("unknown index follows the locale") << 9 << "ja_JP" << "デフォルト";
    }

    void defaultGroupName()
    {
        QFETCH(int, language);
        QFETCH(QString, locale);
        QFETCH(QString, name);
        // Both inputs are set for every row, because the setting and the translator's locale carry
        // over from the row before.
        GlobalDataSp::putLanguage(language);
        Translator::instance().setLocale(locale);
        QCOMPARE(GlobalDefine::getDefaultGroupName(), name);
    }

private:
    // A member rather than a local, so the directory with the settings file exists until the test
    // object is destroyed.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_GlobalDefine)
#include "tst_global_define.moc"
