/*
 * Checks the process-wide route, wallet and instance that Config holds: first their starting
 * values, then that what a setter stores comes back from the getter. The tests share this state
 * and nothing resets it between them. Qt Test runs the slots in the order they are declared, so
 * the checks of blank records must stay above the one that replaces them.
 */
#include "state/config.h"

#include <QTest>

class tst_Config : public QObject
{
    Q_OBJECT

private slots:
    void initialRouteStartsAtTheWelcomePages()
    {
        QCOMPARE(Config::initialRoute(), QString("/WelcomePage"));
        // Stays set for the rest of the process, so the default can only be checked before this
        // call.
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
        // Config kept a pointer or reference to the local wallet if this gives the changed text
        // instead of "TOVwallet".
        QCOMPARE(Config::currentWalletEntity().walletAddress, QString("TOVwallet"));
        QCOMPARE(Config::currentInstance().instanceId, 3);
        QCOMPARE(Config::currentInstance().symbol, QString("TOVC"));
    }
};

QTEST_MAIN(tst_Config)
#include "tst_config.moc"
