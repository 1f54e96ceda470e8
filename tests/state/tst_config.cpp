#include "state/config.h"

#include "platform/screen_metrics_reader.h"
#include "ui/window_sizing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

class tst_Config : public QObject
{
    Q_OBJECT

private slots:
    void initialRouteStartsAtTheWelcomePages()
    {
        QCOMPARE(Config::initialRoute(), QString("/WelcomePage"));
        Config::setInitialRoute("/mainHome");
        QCOMPARE(Config::initialRoute(), QString("/mainHome"));
    }

    void currentWalletStartsBlank()
    {
        const CreateWalletEntity &wallet = Config::currentWalletEntity();
        QCOMPARE(wallet.id, kAutoIncrementId);
        QCOMPARE(wallet.walletType, 1);
        QVERIFY(wallet.name.isEmpty() && wallet.walletAddress.isEmpty() && wallet.mnemonic.isEmpty());
        QVERIFY(!wallet.isMainWallet && !wallet.isByKey && !wallet.isBackUp && !wallet.isNoPwd && !wallet.isSelect);
        QCOMPARE(wallet.groupId, 0);
    }

    void currentInstanceStartsBlank()
    {
        const InstanceListEntity &instance = Config::currentInstance();
        QCOMPARE(instance.id, kAutoIncrementId);
        QCOMPARE(instance.instanceId, 0);
        QCOMPARE(instance.tokenId, 0);
        QVERIFY(instance.name.isEmpty() && instance.appName.isEmpty() && instance.symbol.isEmpty());
        QVERIFY(!instance.isCurrent);
    }

    void currentRecordsAreReplaced()
    {
        CreateWalletEntity wallet;
        wallet.id = 7;
        wallet.walletAddress = "TOVwallet";
        Config::setCurrentWalletEntity(wallet);
        InstanceListEntity instance;
        instance.instanceId = 3;
        instance.symbol = "TOVC";
        Config::setCurrentInstance(instance);
        wallet.walletAddress = "changed by its reader";   // the caller's copy is its own
        QCOMPARE(Config::currentWalletEntity().id, 7);
        QCOMPARE(Config::currentWalletEntity().walletAddress, QString("TOVwallet"));
        QCOMPARE(Config::currentInstance().instanceId, 3);
        QCOMPARE(Config::currentInstance().symbol, QString("TOVC"));
    }

    void windowOpensAtEightyFivePercentCentred()
    {
        const ScreenMetrics metrics = *ScreenMetricsReader::primary();
        const WindowSize size = WindowSizing::forScreen(metrics);
        const QSize initial = WindowSizing::toWindowUnits(size.initial, metrics);
        const QSize maximum = WindowSizing::toWindowUnits(size.maximum, metrics);

        QWindow window;
        Config::handleWithWindows(&window);
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), initial);
        QCOMPARE(window.minimumSize(), initial);
        QCOMPARE(window.maximumSize(), maximum);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY(qAbs(window.geometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(window.geometry().center().y() - centre.y()) <= 1);
        QCOMPARE(Config::getTaskbarHeightWindows(), int(metrics.taskbarHeight));
        QCOMPARE(Config::getSystemDpiScaleWindows(), metrics.dpiScale());
    }

    // No window manager holds the window to its limits here: the window does.
    void windowKeepsItsLimits_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<bool>("toMaximum");
        QTest::newRow("far below the minimum") << QSize(300, 500) << false;
        QTest::newRow("narrower only") << QSize(200, 5000) << false;
        QTest::newRow("far above the maximum") << QSize(1900, 2000) << true;
    }

    void windowKeepsItsLimits()
    {
        QFETCH(QSize, asked);
        QFETCH(bool, toMaximum);
        QWindow window;
        Config::handleWithWindows(&window);
        const QSize minimum = window.minimumSize();
        const QSize maximum = window.maximumSize();
        window.resize(asked);
        const QSize expected = asked.expandedTo(minimum).boundedTo(maximum);
        QTRY_COMPARE(window.size(), expected);
        if (toMaximum)
            QCOMPARE(window.size(), maximum);
        QVERIFY(window.width() >= minimum.width() && window.height() >= minimum.height());
    }
};

QTEST_MAIN(tst_Config)
#include "tst_config.moc"
