#include "app/deploy_config.h"
#include "app/global_define.h"
#include "app/notice_util.h"

#include <QTest>

class tst_GlobalDefine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(DeployConfig::loadFile(CORVID_SOURCE_DIR "/config/corvid.json", &error), qPrintable(error));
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
};

QTEST_GUILESS_MAIN(tst_GlobalDefine)
#include "tst_global_define.moc"
