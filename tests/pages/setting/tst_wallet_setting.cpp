// The wallet settings mock-up: its menu has the management items but the
// export, and each opens its screen.

#include "pages/page_fixture.h"
#include "pages/setting/wallet_setting_controller.h"

using namespace Qt::StringLiterals;

// Each test opens the settings route on one shared fixture, renewed before every test function and
// data row, then checks the controller's menu or where a menu action leads the navigator.
class tst_WalletSetting : public QObject
{
    Q_OBJECT

    PageFixture f;

private slots:
    void initTestCase() { QVERIFY(f.startWithoutChain()); }
    void init() { QVERIFY(f.renew()); }

    void menuHasNoExport()
    {
        auto *setting = f.openRoute<WalletSettingController>(u"/walletSetting"_s);
        QVERIFY(setting);
        QCOMPARE(setting->menuTexts(),
                 (QStringList{u"Create wallet"_s, u"Wallet group"_s, u"Wallet Report"_s, u"Batch creation"_s}));
        // Values pair with the texts by position but are not row indexes: "Batch creation" is
        // fourth, at index 3, yet carries 4.
        QCOMPARE(WalletSettingController::menuValues(), (QList<int>{0, 1, 2, 4}));
    }

    void menuItemsOpenTheirScreens_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("arguments");

        // Only this row expects an argument; the empty maps below make the test fail if a route
        // receives any.
        QTest::newRow("create wallet") << 0 << "/guideSelect" << QVariantMap{{u"isFromSetting"_s, true}};
        QTest::newRow("wallet groups") << 1 << "/walletGroup" << QVariantMap{};
        QTest::newRow("wallet report") << 2 << "/walletReport" << QVariantMap{};
        QTest::newRow("batch creation") << 4 << "/batchCreate" << QVariantMap{};
    }

    void menuItemsOpenTheirScreens()
    {
        QFETCH(int, value);
        QFETCH(QString, route);
        QFETCH(QVariantMap, arguments);

        auto *setting = f.openRoute<WalletSettingController>(u"/walletSetting"_s);
        setting->menuAction(value);
        // Comparing the whole stack also proves that the settings screen stays underneath the
        // opened one.
        QCOMPARE(f.navigator().stack(), (QStringList{u"/walletSetting"_s, route}));
        QCOMPARE(f.navigator().arguments(), arguments);
    }

    void exportIsNotOnTheMenu()
    {
        auto *setting = f.openRoute<WalletSettingController>(u"/walletSetting"_s);
        // 3 is the gap in menuValues(), passed directly because no menu item carries it; the stack
        // must not grow.
        setting->menuAction(3);
        QCOMPARE(f.navigator().stack(), QStringList{u"/walletSetting"_s});
    }
};

QTEST_MAIN(tst_WalletSetting)
#include "tst_wallet_setting.moc"
