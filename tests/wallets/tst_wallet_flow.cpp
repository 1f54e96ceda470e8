/*
 * Follows wallets through the store steps after they are made: adding, adding for a page,
 * selecting and confirming words. The selection lives in three places, the stored rows, Config's
 * current wallet and the id in GlobalDefine, and the tests check that they agree. Each test opens
 * its own temporary store, so rows do not carry over, and most start by adding a first wallet that
 * is selected. A false result from an adding or confirming step means that nothing was stored.
 */
#include "wallets/wallet_flow.h"

#include "app/global_define.h"
#include "state/config.h"
#include "store/store_fixture.h"
#include "wallets/new_wallet.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The store steps of creation, restore and watch-only adding.
class tst_WalletFlow : public QObject
{
    Q_OBJECT

private slots:
    void addWallet_data()
    {
        // The flag goes both into the entity and into addWallet, so the two agree in each row.
        QTest::addColumn<bool>("select");
        QTest::newRow("selected") << true;
        QTest::newRow("kept aside") << false;
    }

    void addWallet()
    {
        QFETCH(bool, select);
        TempStore store;
        CreateWalletEntity first = NewWallet::watchOnly(u"N1"_s, u"First"_s, true);
        // The entity is passed to be changed: addWallet writes the new row's id into it, and the
        // ids compared below come from there.
        QVERIFY(STORED(WalletFlow::addWallet(store.db, first, true)));
        QVERIFY(WalletFlow::hasStoredWallets(store.db));

        CreateWalletEntity second = NewWallet::watchOnly(u"N2"_s, u"Second"_s, select);
        QVERIFY(STORED(WalletFlow::addWallet(store.db, second, select)));
        const qint64 expected = select ? second.id : first.id;
        // The list must hold exactly one id. Selecting the second wallet therefore has to clear
        // the mark on the first one.
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletSelected())), QList<qint64>{expected});
        QCOMPARE(Config::currentWalletEntity().id, expected);
        QCOMPARE(GlobalDefine::selectedWalletId(), expected);

        // One group holds both, counted.
        const QList<WalletGroupEntity> groups = STORED(store.db.findAllWalletGroupEntity());
        // No group was made beforehand; adding the first wallet creates one and the second joins
        // it.
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().walletCount, 2);
    }

    // A wallet a page had made is stored, never selected: the user's
    // selection, the selected-wallet id, the current instance and the
    // process's current wallet stay as they are, so no reload of the home
    // and no restart makes the page's wallet current.
    void pageWalletLeavesTheCurrentWallet()
    {
        TempStore store;
        QList<InstanceListEntity> instances;
        for (const QString &symbol : {u"TOVC"_s, u"MUVO"_s}) {
            InstanceListEntity instance;
            instance.symbol = symbol;
            // The second instance is the current one on purpose. The fallback is TOVC, so a reset
            // of the current instance would show as a change.
            instance.isCurrent = symbol == u"MUVO"_s;
            instances << instance;
        }
        VERIFY_STORED(store.db.putListInstanceEntity(instances));
        CreateWalletEntity first = NewWallet::watchOnly(u"N1"_s, u"First"_s, true);
        QVERIFY(STORED(WalletFlow::addWallet(store.db, first, true)));

        CreateWalletEntity page = NewWallet::watchOnly(u"N2"_s, u"Page"_s, false);
        QVERIFY(STORED(WalletFlow::addPageWallet(store.db, page)));
        // The caller gets the id of the new row back, while the selection flag stays off.
        QVERIFY(page.id > 0 && !page.isSelect);
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletSelected())), QList<qint64>{first.id});
        QCOMPARE(GlobalDefine::selectedWalletId(), first.id);
        QCOMPARE(Config::currentWalletEntity().id, first.id);
        const QList<InstanceListEntity> current = STORED(store.db.getCurrentInstance());
        QCOMPARE(current.size(), 1);
        QCOMPARE(current.first().symbol, u"MUVO"_s);

        // Its address once: nothing changes.
        CreateWalletEntity again = NewWallet::watchOnly(u"N2"_s, u"Again"_s, false);
        // The new name does not matter, the address alone decides. The step gives false without a
        // store error, and the count below stays at 2.
        QVERIFY(!STORED(WalletFlow::addPageWallet(store.db, again)));
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), 2);
    }

    // An address already stored is not stored again, and nothing changes.
    void anAddressOnce()
    {
        TempStore store;
        CreateWalletEntity first = NewWallet::watchOnly(u"N1"_s, u"First"_s, true);
        QVERIFY(STORED(WalletFlow::addWallet(store.db, first, true)));
        CreateWalletEntity again = NewWallet::watchOnly(u"N1"_s, u"Again"_s, true);
        QVERIFY(!STORED(WalletFlow::addWallet(store.db, again, true)));
        const QList<CreateWalletEntity> all = STORED(store.db.findAllCreateWalletEntity());
        QCOMPARE(all.size(), 1);
        // The name still reads "First", so the second attempt has not overwritten the row either.
        QCOMPARE(all.first().name, u"First"_s);
        QCOMPARE(Config::currentWalletEntity().id, first.id);
    }

    // Selecting a stored wallet, or confirming its words, changes its
    // selection (and back-up mark) only: the rest of the row stays as it is
    // stored now, whatever copy the caller read before. Here password-free
    // payment was switched on after the copy was read.
    void storedWalletKeepsItsRow_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("selected") << false;
        QTest::newRow("words confirmed") << true;
    }

    void storedWalletKeepsItsRow()
    {
        QFETCH(bool, confirm);
        TempStore store;
        CreateWalletEntity first = NewWallet::watchOnly(u"N1"_s, u"First"_s, true);
        CreateWalletEntity second = NewWallet::watchOnly(u"N2"_s, u"Second"_s, false);
        // watchOnly() marks its wallet as backed up, so the mark is taken off here; otherwise the
        // test could not see whether confirming sets it.
        second.isBackUp = false;
        QVERIFY(STORED(WalletFlow::addWallet(store.db, first, true)));
        QVERIFY(STORED(WalletFlow::addWallet(store.db, second, false)));
        // Taken after the adding, so it has the id, and before the update below, so it is out of
        // date by the time it is used.
        CreateWalletEntity copy = second;
        // The two texts end up in biometricEncrypt and biometricIV, and the last argument in
        // isNoPwd, all three only in the stored row.
        QVERIFY(store.db.updateWalletNoPwdById({u"cipher"_s, u"entry"_s}, second.id, true));
        // Renamed in the caller's copy only. Were that copy written back, the row would read
        // "Renamed" and lose its password-free payment.
        copy.name = u"Renamed"_s;

        // Both steps get an id and no entity, so they have to work from the row as stored.
        if (confirm)
            QVERIFY(STORED(WalletFlow::confirmBackup(store.db, copy.id)));
        else
            VERIFY_STORED(WalletFlow::selectStoredWallet(store.db, copy.id));
        const QList<CreateWalletEntity> selected = STORED(store.db.getCreateWalletSelected());
        QCOMPARE(idsOf(selected), QList<qint64>{second.id});
        const CreateWalletEntity row = selected.first();
        QCOMPARE(row.name, u"Second"_s);
        QVERIFY(row.isNoPwd);
        QCOMPARE(row.biometricEncrypt, u"cipher"_s);
        QCOMPARE(row.biometricIV, u"entry"_s);
        // Selecting leaves the mark off, confirming sets it; this is the one difference between
        // the two rows of the table.
        QCOMPARE(row.isBackUp, confirm);
        // The current wallet in memory has to be loaded from the row after the change, so it shows
        // the new selection as well as the payment switch.
        const CreateWalletEntity current = Config::currentWalletEntity();
        QCOMPARE(current.id, second.id);
        QVERIFY(current.isSelect && current.isNoPwd);
        QCOMPARE(GlobalDefine::selectedWalletId(), second.id);
    }

    // Words confirmed for a wallet deleted meanwhile store nothing.
    void confirmingAGoneWallet()
    {
        TempStore store;
        CreateWalletEntity first = NewWallet::watchOnly(u"N1"_s, u"First"_s, true);
        QVERIFY(STORED(WalletFlow::addWallet(store.db, first, true)));
        // One wallet is stored, so the next id belongs to no row and confirming it gives false.
        // The selection must not be cleared on the way.
        QVERIFY(!STORED(WalletFlow::confirmBackup(store.db, first.id + 1)));
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletSelected())), QList<qint64>{first.id});
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), 1);
    }

    void markCurrentInstance_data()
    {
        QTest::addColumn<QString>("current");   // "" when none is current
        QTest::addColumn<QString>("marked");
        QTest::newRow("the current one again") << u"MUVO"_s << u"MUVO"_s;
        // With an empty text no symbol matches, so no instance is current when the step runs and
        // it has to choose the native coin itself.
        QTest::newRow("none: the native coin") << QString() << u"TOVC"_s;
    }

    void markCurrentInstance()
    {
        QFETCH(QString, current);
        QFETCH(QString, marked);
        TempStore store;
        QList<InstanceListEntity> instances;
        for (const QString &symbol : {u"TOVC"_s, u"MUVO"_s}) {
            InstanceListEntity instance;
            instance.symbol = symbol;
            instance.isCurrent = symbol == current;
            instances << instance;
        }
        VERIFY_STORED(store.db.putListInstanceEntity(instances));
        // The result is read back from the store below; exactly one instance may be current
        // afterwards, whether it was kept or chosen.
        WalletFlow::markCurrentInstance(store.db);
        const QList<InstanceListEntity> now = STORED(store.db.getCurrentInstance());
        QCOMPARE(now.size(), 1);
        QCOMPARE(now.first().symbol, marked);
    }
};

QTEST_GUILESS_MAIN(tst_WalletFlow)

#include "tst_wallet_flow.moc"
