#include "app/deploy_config.h"
#include "app/global_data_sp.h"
#include "app/global_define.h"
#include "app/notice_util.h"
#include "app/string_res.h"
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
        QVERIFY(m_dir.isValid());
        QVERIFY(GlobalDataSp::init(m_dir.filePath("settings.ini")));
        Translator::instance().install(1);
    }

    void startValuesComeFromTheDeployment()
    {
        const DeployConfig::NetworkBases main = DeployConfig::network("Mainnet");
        QVERIFY(!main.nodeUrl.isEmpty());
        QCOMPARE(GlobalDefine::currentNodeUrl(), main.nodeUrl);
        QCOMPARE(GlobalDefine::currentScanUrl(), main.scanUrl);
        QCOMPARE(GlobalDefine::currentServiceUrl(), main.serviceUrl);
        QCOMPARE(GlobalDefine::currentDomainUrl(), main.domainUrl);
        QCOMPARE(GlobalDefine::dappServiceUrl(), DeployConfig::dappServiceUrl());
        QVERIFY(!GlobalDefine::dappServiceUrl().isEmpty());
        QCOMPARE(GlobalDefine::nativeTokenId(), 0);
        QCOMPARE(GlobalDefine::selectedWalletId(), 0);
        QCOMPARE(GlobalDefine::clearHomeOnShow(), false);
        QCOMPARE(GlobalDefine::expectedCapacityCache(), QString());
        QCOMPARE(GlobalDefine::reopenWalletSelectSheet(), false);
        QCOMPARE(GlobalDefine::isFromGuide(), false);
    }

    void writesAreKeptUntilReset()
    {
        const DeployConfig::NetworkBases kel = DeployConfig::network("Kelnet");
        GlobalDefine::setCurrentNodeUrl(kel.nodeUrl);
        GlobalDefine::setCurrentDomainUrl(kel.domainUrl);
        GlobalDefine::setNativeTokenId(3);
        GlobalDefine::setSelectedWalletId(std::numeric_limits<qint64>::max());
        GlobalDefine::setClearHomeOnShow(true);
        GlobalDefine::setExpectedCapacityCache("12.5");
        GlobalDefine::setIsFromGuide(true);
        QCOMPARE(GlobalDefine::currentNodeUrl(), kel.nodeUrl);
        QCOMPARE(GlobalDefine::currentDomainUrl(), kel.domainUrl);
        QCOMPARE(GlobalDefine::nativeTokenId(), 3);
        QCOMPARE(GlobalDefine::selectedWalletId(), std::numeric_limits<qint64>::max());
        QCOMPARE(GlobalDefine::expectedCapacityCache(), QString("12.5"));
        QVERIFY(GlobalDefine::clearHomeOnShow());
        QVERIFY(GlobalDefine::isFromGuide());

        GlobalDefine::reset();
        QCOMPARE(GlobalDefine::currentNodeUrl(), DeployConfig::network("Mainnet").nodeUrl);
        QCOMPARE(GlobalDefine::selectedWalletId(), 0);
        QVERIFY(!GlobalDefine::isFromGuide());
    }

    void defaultGroupNames()
    {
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
        NoticeUtil::addListener(EnumNoticeEventType::walletSelectRefresh, &listener,
                                [&payloads](const QVariant &p) { payloads << p; });
        GlobalDefine::sendWalletSelectRefreshNotice();
        QCOMPARE(payloads.size(), 1);
        QVERIFY(!payloads.first().isValid());
    }

    void defaultGroupName_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("locale");   // the current locale; "" none
        QTest::addColumn<QString>("name");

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
        QTest::newRow("device fr_FR") << 0 << "fr_FR" << "Default";
        QTest::newRow("no locale") << 0 << "" << "默认";
        QTest::newRow("unknown index follows the locale") << 9 << "ja_JP" << "デフォルト";
    }

    void defaultGroupName()
    {
        QFETCH(int, language);
        QFETCH(QString, locale);
        QFETCH(QString, name);
        GlobalDataSp::putLanguage(language);
        Translator::instance().setLocale(locale);
        QCOMPARE(GlobalDefine::getDefaultGroupName(), name);
    }

    void txName_data()
    {
        Translator::instance().setLocale("en_US");
        QTest::addColumn<qint64>("kind");
        QTest::addColumn<QString>("name");

        QTest::newRow("0") << qint64(0) << StringRes::transfer();
        QTest::newRow("1") << qint64(1) << StringRes::transfer();
        QTest::newRow("2") << qint64(2) << StringRes::cross_instance();
        QTest::newRow("3") << qint64(3) << StringRes::deploy_token();
        QTest::newRow("4") << qint64(4) << StringRes::transfer_nft();
        QTest::newRow("5") << qint64(5) << StringRes::authorize_transfer();
        QTest::newRow("6") << qint64(6) << "Full Node Credentials\uFF1AStep 2/5";
        QTest::newRow("7") << qint64(7) << StringRes::lock_position_height();
        QTest::newRow("8") << qint64(8) << StringRes::node_voting();
        QTest::newRow("9") << qint64(9) << StringRes::apply_candidate();
        QTest::newRow("10") << qint64(10) << StringRes::cancel_vote();
        QTest::newRow("11") << qint64(11) << StringRes::apply_unlock();
        QTest::newRow("12") << qint64(12) << "Full Node Credentials\uFF1AStep 4/5";
        QTest::newRow("13") << qint64(13) << "Full Node Credentials\uFF1AStep 5/5";
        QTest::newRow("99") << qint64(99) << StringRes::transfer();
        QTest::newRow("-1") << qint64(-1) << StringRes::transfer();
    }

    void txName()
    {
        QFETCH(qint64, kind);
        QFETCH(QString, name);
        Translator::instance().setLocale("en_US");
        QCOMPARE(GlobalDefine::getTxName(kind), name);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(tst_GlobalDefine)
#include "tst_global_define.moc"
