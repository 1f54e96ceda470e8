// Wallets and wallet groups: reads, selection, moves, renames and counts.

#include "store_fixture.h"

#include <QSignalSpy>

// Checks what DBUtil stores, returns and announces when wallets and their groups change. Each test
// builds its own store, directly or through a fixture preloaded with two groups, then compares
// ids, names and counts read back from it. Three kinds of evidence are combined: the stored rows,
// the number of notices raised, and the signal that carries the selected wallet's id. Counters and
// signal spies see only what follows their creation, so where they are created in a test decides
// which calls are counted. Several tests make updates fail on one collection to show that a change
// spanning several rows is kept whole or dropped whole.
static QList<qint64> idsOf(const QList<CreateWalletEntity> &wallets)
{
    QList<qint64> ids;
    for (const auto &wallet : wallets)
        ids << wallet.id;
    return ids;
}

// Qt Test runs the private slots as test cases, and a slot ending in _data supplies the rows for
// the slot of the same name. No state is kept between tests, so they can run singly or in any
// order.
class tst_DbWallets : public QObject
{
    Q_OBJECT

    // Three wallets in two groups: "A" holds the first two.
    struct TwoGroups : TempStore
    {
        // The counts are set by hand and have to agree with the layout in the constructor, because
        // tests compare against 2 and 1 without recounting first.
        WalletGroupEntity a = makeGroup(QStringLiteral("A"), 2);
        WalletGroupEntity b = makeGroup(QStringLiteral("B"), 1);
        QList<CreateWalletEntity> wallets;

        TwoGroups()
        {
            // Groups are stored before the wallets because storing fills in their ids, which the
            // loop below copies into each wallet. The layout holds pointers to the members, so it
            // sees those ids.
            STORED(db.putOneWalletGroupEntity(a));
            STORED(db.putOneWalletGroupEntity(b));
            const std::pair<QString, const WalletGroupEntity *> layout[] = {
                {QStringLiteral("N1"), &a}, {QStringLiteral("N2"), &a}, {QStringLiteral("N3"), &b}};
            for (const auto &[address, group] : layout) {
                CreateWalletEntity wallet = makeWallet(address);
                wallet.groupId = group->id;
                wallet.groupName = group->groupName;
                wallets << wallet;
            }
            // The batch writes the new ids back into the list, so tests can name a wallet as
            // wallets[0] to wallets[2].
            STORED(db.batchPutAllWalletEntity(wallets));
        }

        // Reads the count saved in the group's row instead of counting wallets, so a stale count
        // shows up as such. A group that is not stored gives -1, which cannot be confused with a
        // stored count of 0.
        qint64 countOf(qint64 groupId)
        {
            const auto groups = STORED(db.findAllWalletGroupEntity());
            for (const auto &group : groups) {
                if (group.id == groupId)
                    return group.walletCount;
            }
            return -1;
        }
    };

private slots:
    void emptyStoreReadsEmpty()
    {
        TempStore store;
        NoticeCounter notices;
        QVERIFY(STORED(store.db.getCreateWalletSelected()).isEmpty());
        QVERIFY(STORED(store.db.findAllCreateWalletEntity()).isEmpty());
        QVERIFY(STORED(store.db.getCreateWalletUnBackUp()).isEmpty());
        QVERIFY(STORED(store.db.findAllNoObserveCreateWalletEntity()).isEmpty());
        QVERIFY(STORED(store.db.findAllWalletGroupEntity()).isEmpty());
        QVERIFY(STORED(store.db.getGroupExitByName(QStringLiteral("Default"))).isEmpty());
        // Clearing the selection and deleting all groups must succeed with nothing to act on, and
        // neither may raise a notice.
        VERIFY_STORED(store.db.batchUpdateIsSelected());
        QVERIFY(store.db.deleteGroupAll());
        QCOMPARE(notices.count, 0);
    }

    void putOneNotifiesOnce()
    {
        TempStore store;
        NoticeCounter notices;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("N1"));
        const qint64 id = STORED(store.db.putOneCreateWalletEntity(wallet));
        QVERIFY(id > 0);
        // The put also writes the new id into the caller's object, which other tests rely on when
        // they use wallet.id afterwards.
        QCOMPARE(wallet.id, id);
        QCOMPARE(notices.count, 1);
    }

    void batchPutReturnsIdsInOrder_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("three") << 3;
        QTest::newRow("empty") << 0;
    }
    void batchPutReturnsIdsInOrder()
    {
        QFETCH(int, size);
        TempStore store;
        NoticeCounter notices;
        QList<CreateWalletEntity> wallets;
        for (int i = 0; i < size; ++i)
            wallets << makeWallet(QStringLiteral("N%1").arg(i));
        const QList<qint64> ids = STORED(store.db.batchPutAllWalletEntity(wallets));
        QCOMPARE(ids.size(), size);
        QCOMPARE(idsOf(wallets), ids);
        QVERIFY(std::is_sorted(ids.begin(), ids.end()));
        // A batch raises one notice however many wallets it holds: three wallets give one, and so
        // does the empty list.
        QCOMPARE(notices.count, 1);
    }

    // Clearing and selecting are separate calls here. The running notice total is 3 for clearing,
    // 4 after selecting, then 7 after clearing again, with the unknown id adding none.
    void selectionPair()
    {
        TwoGroups store;
        QSignalSpy selected(&store.db, &DBUtil::selectedWalletIdChanged);
        NoticeCounter notices;
        const qint64 target = store.wallets[1].id;
        VERIFY_STORED(store.db.batchUpdateIsSelected());
        QCOMPARE(notices.count, 3);   // one per wallet
        VERIFY_STORED(store.db.updateIsSelectedById(target));
        QCOMPARE(notices.count, 4);
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletSelected())), QList<qint64>{target});
        // Clearing emits no signal, so the only emission comes from the select call, and its first
        // argument is the wallet id.
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected[0][0].toLongLong(), target);

        // An id that is not stored: nothing selected, nothing announced.
        VERIFY_STORED(store.db.batchUpdateIsSelected());
        VERIFY_STORED(store.db.updateIsSelectedById(999));
        QVERIFY(STORED(store.db.getCreateWalletSelected()).isEmpty());
        QCOMPARE(selected.size(), 1);
        QCOMPARE(notices.count, 7);
    }

    void selectWalletIsOneTransaction()
    {
        TwoGroups store;
        // The first selection is made before the spy and the counter exist, so only the switch
        // from the first wallet to the third is measured.
        VERIFY_STORED(store.db.selectWalletById(store.wallets[0].id));
        QSignalSpy selected(&store.db, &DBUtil::selectedWalletIdChanged);
        NoticeCounter notices;
        VERIFY_STORED(store.db.selectWalletById(store.wallets[2].id));
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletSelected())), QList<qint64>{store.wallets[2].id});
        QCOMPARE(selected.size(), 1);
        // Three notices for clearing the three wallets plus one for the newly selected wallet.
        QCOMPARE(notices.count, 4);

        // A failure part-way leaves the old selection whole and announces nothing.
        store.failUpdates(QStringLiteral("CreateWalletEntity"));
        QVERIFY(!store.db.selectWalletById(store.wallets[0].id));
        // Clearing comes before selecting, so without a rollback this could read back an empty
        // selection instead of the third wallet.
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletSelected())), QList<qint64>{store.wallets[2].id});
        QCOMPARE(selected.size(), 1);
        QCOMPARE(notices.count, 4);
    }

    void addressFilterIsExact_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");
        QTest::newRow("same") << QStringLiteral("Nabc") << true;
        QTest::newRow("letter case") << QStringLiteral("NABC") << false;
        QTest::newRow("trailing blank") << QStringLiteral("Nabc ") << false;
        QTest::newRow("prefix") << QStringLiteral("Nab") << false;
    }
    void addressFilterIsExact()
    {
        QFETCH(QString, query);
        QFETCH(bool, found);
        TempStore store;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("Nabc"));
        STORED(store.db.putOneCreateWalletEntity(wallet));
        // The query must equal the whole stored address: "Nab" finds nothing although "Nabc"
        // starts with it, and neither case nor blanks are normalised.
        QCOMPARE(STORED(store.db.getCreateWalletByAddress(query)).size(), found ? 1 : 0);
    }

    // The times are chosen so that stored order and expected order differ: the second wallet is
    // 500 later and comes first, then the third and the first, which tie. One group id and no
    // backups let all three wallets pass each of the filters below.
    void newestFirst()
    {
        TempStore store;
        QList<CreateWalletEntity> wallets{makeWallet(QStringLiteral("Nearly"), QStringLiteral("1700000000000")),
                                          makeWallet(QStringLiteral("Nlate"), QStringLiteral("1700000000500")),
                                          makeWallet(QStringLiteral("Nsame"), QStringLiteral("1700000000000"))};
        for (auto &wallet : wallets)
            wallet.groupId = 4;
        STORED(store.db.batchPutAllWalletEntity(wallets));
        // Equal times: the later stored first.
        const QList<qint64> expected{wallets[1].id, wallets[2].id, wallets[0].id};
        QCOMPARE(idsOf(STORED(store.db.findAllCreateWalletEntity())), expected);
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletByGroupId(4))), expected);
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletUnBackUp())), expected);
    }

    // Each wallet differs from the others in one field, so a filter that tests the wrong field
    // returns the wrong ids.
    void fixedFilters()
    {
        TempStore store;
        QList<CreateWalletEntity> wallets{makeWallet(QStringLiteral("N1")), makeWallet(QStringLiteral("N2")),
                                          makeWallet(QStringLiteral("N3"))};
        wallets[0].walletType = 0;   // watch-only
        wallets[1].isBackUp = true;
        wallets[2].isSelect = true;
        STORED(store.db.batchPutAllWalletEntity(wallets));
        // Lists compare element by element, so this fixes the order as well: the second wallet
        // before the third.
        QCOMPARE(idsOf(STORED(store.db.findAllNoObserveCreateWalletEntity())),
                 (QList<qint64>{wallets[1].id, wallets[2].id}));
        // The first and third wallets remain. The watch-only one counts as not backed up, since
        // this filter does not look at walletType.
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletUnBackUp())).size(), 2);
        QVERIFY(!idsOf(STORED(store.db.getCreateWalletUnBackUp())).contains(wallets[1].id));
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletSelected())), QList<qint64>{wallets[2].id});
        QCOMPARE(idsOf(STORED(store.db.getCreateWalletById(wallets[0].id))), QList<qint64>{wallets[0].id});
    }

    void renameAndNoPwd()
    {
        TempStore store;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("N1"));
        wallet.mnemonic = QStringLiteral("encrypted");
        STORED(store.db.putOneCreateWalletEntity(wallet));
        NoticeCounter notices;
        VERIFY_STORED(store.db.updateWalletNameById(wallet.id, QStringLiteral("renamed")));
        // Updating an id that is not stored succeeds and must not create a row; the size check at
        // the end covers this call and the later one with 999.
        VERIFY_STORED(store.db.updateWalletNameById(999, QStringLiteral("ghost")));
        QVERIFY(store.db.updateWalletNoPwdById(BiometricEntity{QStringLiteral("enc"), QStringLiteral("iv")}, wallet.id, true));
        auto stored = STORED(store.db.getCreateWalletById(wallet.id)).first();
        QCOMPARE(stored.name, QStringLiteral("renamed"));
        QCOMPARE(stored.isNoPwd, true);
        QCOMPARE(stored.biometricEncrypt, QStringLiteral("enc"));
        QCOMPARE(stored.biometricIV, QStringLiteral("iv"));
        // The mnemonic and the time were not part of either update, so they must survive
        // unchanged.
        QCOMPARE(stored.mnemonic, QStringLiteral("encrypted"));
        QCOMPARE(stored.addTime, wallet.addTime);

        // Turning it off passes an empty pair: both fields blank.
        QVERIFY(store.db.updateWalletNoPwdById(BiometricEntity{}, wallet.id, false));
        stored = STORED(store.db.getCreateWalletById(wallet.id)).first();
        QCOMPARE(stored.isNoPwd, false);
        QCOMPARE(stored.biometricEncrypt, QStringLiteral(""));
        QCOMPARE(stored.biometricIV, QStringLiteral(""));
        QVERIFY(store.db.updateWalletNoPwdById(BiometricEntity{}, 999, true));
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), 1);
        // Unlike puts and selection changes, renaming a wallet and switching its password setting
        // raise no notice.
        QCOMPARE(notices.count, 0);
    }

    void deleteWallet()
    {
        TwoGroups store;
        QVERIFY(store.db.deleteWalletById(store.wallets[0].id));
        QVERIFY(store.db.deleteWalletById(999));   // nothing matched: still true
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), 2);
        // The group still says 2 although one of its wallets is gone, because deleting a wallet
        // leaves the group row alone.
        QCOMPARE(store.countOf(store.a.id), 2);     // recounting is the caller's
    }

    // The move changes the wallet's group id and name and recounts both sides: A goes from 2 to 1
    // and B from 1 to 2.
    void moveWalletRecountsEveryGroup()
    {
        TwoGroups store;
        NoticeCounter notices;
        VERIFY_STORED(store.db.updateGroupNameByWalletId(store.wallets[0].id, store.b.id, QStringLiteral("B")));
        QCOMPARE(notices.count, 1);
        QCOMPARE(store.countOf(store.a.id), 1);
        QCOMPARE(store.countOf(store.b.id), 2);
        const auto moved = STORED(store.db.getCreateWalletById(store.wallets[0].id)).first();
        QCOMPARE(moved.groupId, store.b.id);
        QCOMPARE(moved.groupName, QStringLiteral("B"));

        // A wallet id that is not stored still recounts, without a notice.
        WalletGroupEntity wrong = store.a;
        wrong.walletCount = 40;
        STORED(store.db.putOneWalletGroupEntity(wrong));
        VERIFY_STORED(store.db.updateGroupNameByWalletId(999, store.a.id, QStringLiteral("A")));
        QCOMPARE(store.countOf(store.a.id), 1);
        QCOMPARE(notices.count, 1);
    }

    void moveIsOneTransaction()
    {
        TwoGroups store;
        // The failure hits the group rows, not the wallet. The wallet must still be found in A
        // afterwards, so its own change is undone along with the recount, and its notice is not
        // sent.
        store.failUpdates(QStringLiteral("WalletGroupEntity"));
        NoticeCounter notices;
        QVERIFY(!store.db.updateGroupNameByWalletId(store.wallets[0].id, store.b.id, QStringLiteral("B")));
        QCOMPARE(STORED(store.db.getCreateWalletById(store.wallets[0].id)).first().groupId, store.a.id);
        QCOMPARE(notices.count, 0);
    }

    void groupNameFilterIsExact()
    {
        TempStore store;
        WalletGroupEntity group = makeGroup(QStringLiteral("Default"));
        STORED(store.db.putOneWalletGroupEntity(group));
        QCOMPARE(STORED(store.db.getGroupExitByName(QStringLiteral("Default"))).size(), 1);
        QCOMPARE(STORED(store.db.getGroupExitByName(QStringLiteral("default"))).size(), 0);
        QCOMPARE(STORED(store.db.getGroupExitByName(QStringLiteral("Default "))).size(), 0);
    }

    // Each wallet keeps its own copy of the group name, so a rename has to reach the wallets too.
    // Both wallets of A move to the new name and the one in B keeps its own.
    void renameGroupRenamesItsWallets()
    {
        TwoGroups store;
        VERIFY_STORED(store.db.updateGroupNameById(store.a.id, QStringLiteral("Savings")));
        QCOMPARE(STORED(store.db.getGroupExitByName(QStringLiteral("Savings"))).size(), 1);
        QCOMPARE(STORED(store.db.getCreateWalletByGroupName(QStringLiteral("Savings"))).size(), 2);
        QCOMPARE(STORED(store.db.getCreateWalletByGroupName(QStringLiteral("A"))).size(), 0);
        QCOMPARE(STORED(store.db.getCreateWalletByGroupName(QStringLiteral("B"))).size(), 1);
    }

    void renameMissingGroupStillRenamesWallets()
    {
        TwoGroups store;
        QVERIFY(store.db.deleteGroupById(store.a.id));
        VERIFY_STORED(store.db.updateGroupNameById(store.a.id, QStringLiteral("Gone")));
        // The wallets are matched by group id, which they keep after the group row is deleted. The
        // size of 1 below shows that the rename does not bring the group back.
        QCOMPARE(STORED(store.db.getCreateWalletByGroupName(QStringLiteral("Gone"))).size(), 2);
        QCOMPARE(STORED(store.db.findAllWalletGroupEntity()).size(), 1);
    }

    void renameIsOneTransaction()
    {
        TwoGroups store;
        store.failUpdates(QStringLiteral("CreateWalletEntity"));
        QVERIFY(!store.db.updateGroupNameById(store.a.id, QStringLiteral("Savings")));
        // With wallet updates failing, the group must keep its old name as well; otherwise group
        // and wallets would disagree.
        QCOMPARE(STORED(store.db.getGroupExitByName(QStringLiteral("A"))).size(), 1);
        QCOMPARE(STORED(store.db.getCreateWalletByGroupName(QStringLiteral("A"))).size(), 2);
    }

    // Starting both below and above the true count shows that the recount replaces the old number
    // and does not adjust it.
    void recountOneGroup_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::newRow("too low") << qint64(0);
        QTest::newRow("too high") << qint64(9);
    }
    void recountOneGroup()
    {
        QFETCH(qint64, before);
        TwoGroups store;
        CreateWalletEntity third = makeWallet(QStringLiteral("N4"));
        // Only the id is set, not the group name, so the expected 3 (two from the fixture plus
        // this one) depends on counting by group id.
        third.groupId = store.a.id;
        STORED(store.db.putOneCreateWalletEntity(third));
        WalletGroupEntity stale = store.a;
        stale.walletCount = before;
        STORED(store.db.putOneWalletGroupEntity(stale));
        VERIFY_STORED(store.db.updateGroupWalletCountById(store.a.id));
        QCOMPARE(store.countOf(store.a.id), 3);
        QCOMPARE(store.countOf(store.b.id), 1);
        VERIFY_STORED(store.db.updateGroupWalletCountById(999));
        // Recounting an unknown id succeeds without adding a group row.
        QCOMPARE(STORED(store.db.findAllWalletGroupEntity()).size(), 2);
    }

    // Wallets keep the id of a deleted group, as the check on group A shows. If a new group were
    // given that id, it would take over those wallets.
    void deleteGroupsLeavesWalletsAndNeverReusesIds()
    {
        TwoGroups store;
        const qint64 highest = store.b.id;
        // The group with the highest id is deleted first and then the rest, so a new id based on
        // the rows still present would start low again and fail the comparison below.
        QVERIFY(store.db.deleteGroupById(store.b.id));
        QVERIFY(store.db.deleteGroupById(999));
        QVERIFY(store.db.deleteGroupAll());
        QVERIFY(STORED(store.db.findAllWalletGroupEntity()).isEmpty());
        QCOMPARE(STORED(store.db.getCreateWalletByGroupId(store.a.id)).size(), 2);
        WalletGroupEntity next = makeGroup(QStringLiteral("C"));
        QVERIFY(STORED(store.db.putOneWalletGroupEntity(next)) > highest);
        QVERIFY(store.db.deleteGroupAll());   // on an empty collection too
        QVERIFY(store.db.deleteGroupAll());
    }

    void batchPutGroups()
    {
        TempStore store;
        QList<WalletGroupEntity> groups{makeGroup(QStringLiteral("x")), makeGroup(QStringLiteral("y"))};
        NoticeCounter notices;
        const auto ids = STORED(store.db.batchPutAllWalletGroupEntity(groups));
        QCOMPARE(ids, (QList<qint64>{groups[0].id, groups[1].id}));
        // Storing groups raises no notice, in contrast to storing a batch of wallets.
        QCOMPARE(notices.count, 0);
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc include that follows is
// required because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(tst_DbWallets)
#include "tst_db_wallets.moc"
