// Chain instances, networks, sent-transfer records, the vote cache,
// full-node ids, the address book, browser history and bookmarks, DApp
// favourites and recents.

#include "store_fixture.h"

#include "app/global_data_sp.h"

#include <QSignalSpy>

#include <functional>

// Derives the token id from the instance number, so 18 gives 180. The row id is left unset: it is
// a different number from instanceId and is filled in when the row is stored.
static InstanceListEntity makeInstance(const QString &symbol, qint64 instanceId)
{
    InstanceListEntity instance;
    instance.symbol = symbol;
    instance.instanceId = instanceId;
    instance.tokenId = instanceId * 10;
    return instance;
}

// The hash is derived from the time, so records made with different times have different hashes.
// Tests that reuse one time and need to tell records apart set the hash themselves.
static WalletTransRecordEntity makeRecord(const QString &wallet, qint64 tokenId, const QString &txTime)
{
    WalletTransRecordEntity record;
    record.walletAddress = wallet;
    record.tokenId = tokenId;
    record.txTime = txTime;
    record.hash = QStringLiteral("hash ") + txTime;
    return record;
}

// All votes get the same time, so the type is what tells them apart.
static NodeVoteEntity makeVote(qint64 type)
{
    NodeVoteEntity vote;
    vote.type = type;
    vote.time = QStringLiteral("1700000000000");
    return vote;
}

// A text-filtered read: stores one row holding `stored`, then counts the rows
// the read returns for `query`.
using TextFilterCase = std::function<int(DBUtil &db, const QString &stored, const QString &query)>;
// Lets Qt Test carry the function type as a column of a data table and hand it back through
// QFETCH. It has to stand at namespace scope, before its first use.
Q_DECLARE_METATYPE(TextFilterCase)

class tst_DbCollections : public QObject
{
    Q_OBJECT

private slots:
    void textFiltersAreExact_data()
    {
        QTest::addColumn<TextFilterCase>("filter");
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("found");
        // Pairs a label with a function that does both the write and the read, so five different
        // collections can share one test body.
        const std::pair<const char *, TextFilterCase> reads[] = {
            {"instance symbol", [](DBUtil &db, const QString &stored, const QString &query) {
                 // The list needs a name because the put takes it by non-const reference and
                 // writes the new row ids into it.
                 QList<InstanceListEntity> list{makeInstance(stored, 1)};
                 STORED(db.putListInstanceEntity(list));
                 return int(STORED(db.getInstanceBySymbol(query)).size());
             }},
            {"network name", [](DBUtil &db, const QString &stored, const QString &query) {
                 NodeEntity node;
                 node.networkName = node.selectNode = stored;
                 STORED(db.putNodeNetwork(node));
                 return int(STORED(db.queryNodeBySelectName(query)).size());
             }},
            {"record wallet", [](DBUtil &db, const QString &stored, const QString &query) {
                 // The token is 1 both here and in the query, so the wallet text alone decides
                 // whether the record is found.
                 WalletTransRecordEntity record = makeRecord(stored, 1, QStringLiteral("01/01/2026 00:00:00"));
                 STORED(db.putOneTransRecordEntity(record));
                 return int(STORED(db.findTransRecordByWalletAndToken(query, 1)).size());
             }},
            {"full-node key", [](DBUtil &db, const QString &stored, const QString &query) {
                 FullNodeIndexIdEntity entity;
                 entity.name = stored;
                 STORED(db.putOneFullNodeIndexIdEntity(entity));
                 return int(STORED(db.findFullNodeIndexIdByName(query)).size());
             }},
            {"history url", [](DBUtil &db, const QString &stored, const QString &query) {
                 SearchHistoryEntity entry;
                 entry.url = stored;
                 STORED(db.putSearchHistory(entry));
                 return int(STORED(db.querySearchHistoryUrl(query)).size());
             }},
        };
        // Five reads with four queries each give twenty rows. The stored text is the same
        // throughout, and just the unchanged query may find it.
        for (const auto &[name, filter] : reads) {
            QTest::addRow("%s: same", name) << filter << QStringLiteral("TOVC") << 1;
            // Fails if a read compares without regard to case, as LIKE does for ASCII letters in
            // SQLite.
            QTest::addRow("%s: lower case", name) << filter << QStringLiteral("tovc") << 0;
            QTest::addRow("%s: trailing blank", name) << filter << QStringLiteral("TOVC ") << 0;
            // If the query were pasted into the SQL text, its quote would end the literal and the
            // OR would make the condition true for the stored row. Found 0 shows that it is
            // compared as a plain value.
            QTest::addRow("%s: quote", name) << filter << QStringLiteral("TOVC' OR '1'='1") << 0;
        }
    }
    void textFiltersAreExact()
    {
        QFETCH(TextFilterCase, filter);
        QFETCH(QString, query);
        QFETCH(int, found);
        TempStore store;
        // The store is new for each data row, so the count can only be that of the one row just
        // stored.
        QCOMPARE(filter(store.db, QStringLiteral("TOVC"), query), found);
    }

    void instancesRemarkByTicker()
    {
        TempStore store;
        // With no instances stored, both ways of marking succeed and leave nothing current.
        VERIFY_STORED(store.db.updateInstanceIsSelectedExceptName(QStringLiteral("TOVC")));
        VERIFY_STORED(store.db.updateInstanceIsSelectedExceptId(18));
        QVERIFY(STORED(store.db.getCurrentInstance()).isEmpty());

        QList<InstanceListEntity> list{makeInstance(QStringLiteral("TOVC"), 1), makeInstance(QStringLiteral("DRAV"), 18),
                                       makeInstance(QStringLiteral("AC"), 3)};
        // DRAV starts as current, so the next call has to clear one mark as well as set another.
        list[1].isCurrent = true;
        VERIFY_STORED(store.db.putListInstanceEntity(list));
        VERIFY_STORED(store.db.updateInstanceIsSelectedExceptName(QStringLiteral("TOVC")));
        QCOMPARE(idsOf(STORED(store.db.getCurrentInstance())), QList<qint64>{list[0].id});
        // A ticker that no row has clears the mark and still counts as success. The rows
        // themselves stay, as the size check shows.
        VERIFY_STORED(store.db.updateInstanceIsSelectedExceptName(QStringLiteral("NONE")));
        QVERIFY(STORED(store.db.getCurrentInstance()).isEmpty());
        QCOMPARE(STORED(store.db.findAllInstanceList()).size(), 3);
    }

    void instancesRemarkByNumber()
    {
        TempStore store;
        // The spy has to be connected before the mark changes, or it would miss the signal.
        QSignalSpy current(&store.db, &DBUtil::currentInstanceChanged);
        QList<InstanceListEntity> list{makeInstance(QStringLiteral("TOVC"), 1), makeInstance(QStringLiteral("DRAV"), 18)};
        // Row id and instance number are made to differ so that a mix-up shows:
        // getInstanceById(18) must find the row by its number, and getInstanceById(3) must find
        // nothing, since 3 is a row id only.
        list[0].id = 3;   // row id 3, instance number 1
        VERIFY_STORED(store.db.putListInstanceEntity(list));
        QCOMPARE(idsOf(STORED(store.db.getInstanceById(18))), QList<qint64>{list[1].id});
        QVERIFY(STORED(store.db.getInstanceById(3)).isEmpty());

        VERIFY_STORED(store.db.updateInstanceIsSelectedExceptId(18));
        QCOMPARE(idsOf(STORED(store.db.getCurrentInstance())), QList<qint64>{list[1].id});
        QCOMPARE(current.size(), 1);
        // The signal carries the row as it is after the change, with isCurrent already true, so a
        // receiver need not read it again.
        const auto chosen = current[0][0].value<InstanceListEntity>();
        QCOMPARE(chosen.id, list[1].id);
        QCOMPARE(chosen.isCurrent, true);
        QCOMPARE(chosen.symbol, QStringLiteral("DRAV"));

        // No row has the number 77. The stored mark is cleared, the call succeeds, and no further
        // signal is sent.
        VERIFY_STORED(store.db.updateInstanceIsSelectedExceptId(77));
        QVERIFY(STORED(store.db.getCurrentInstance()).isEmpty());
        QCOMPARE(current.size(), 1);   // the current instance stays as it was
    }

    void instancesReplacedWhole()
    {
        TempStore store;
        QList<InstanceListEntity> list{makeInstance(QStringLiteral("TOVC"), 1)};
        VERIFY_STORED(store.db.putListInstanceEntity(list));
        QVERIFY(store.db.deleteInstanceAll());
        QVERIFY(STORED(store.db.findAllInstanceList()).isEmpty());
        // Emptying a table that is already empty is a success, not an error.
        QVERIFY(store.db.deleteInstanceAll());
    }

    void instanceListReplacedInOneTransaction()
    {
        TempStore store;
        QList<InstanceListEntity> old{makeInstance(QStringLiteral("TOVC"), 1), makeInstance(QStringLiteral("DRAV"), 18)};
        VERIFY_STORED(store.db.putListInstanceEntity(old));
        QList<InstanceListEntity> fresh{makeInstance(QStringLiteral("TOVC"), 1), makeInstance(QStringLiteral("MUVO"), 2)};
        // The replacement takes a non-const list and writes the new ids into it. TOVC occurs in
        // both lists but is not merged: afterwards the table holds just the rows of fresh.
        VERIFY_STORED(store.db.replaceInstanceList(fresh));
        QVERIFY(fresh[0].id != kAutoIncrementId && fresh[1].id != kAutoIncrementId);
        QCOMPARE(idsOf(STORED(store.db.findAllInstanceList())), idsOf(fresh));

        // A row that cannot be stored leaves the previous list whole.
        store.failInsertWhen(QStringLiteral("InstanceListEntity"), QStringLiteral("symbol"), QStringLiteral("BAD"));
        // AC can be stored and BAD cannot, so by the time of the failure there is work to undo:
        // the removal of the previous list and possibly the insert of AC. Both must be rolled back
        // together.
        QList<InstanceListEntity> broken{makeInstance(QStringLiteral("AC"), 3), makeInstance(QStringLiteral("BAD"), 4)};
        QVERIFY(!store.db.replaceInstanceList(broken).ok());
        QCOMPARE(idsOf(STORED(store.db.findAllInstanceList())), idsOf(fresh));
        // After the rollback the caller's entity must not keep an id for a row that does not
        // exist. A later put under such an id would not get a number of its own.
        QCOMPARE(broken[0].id, kAutoIncrementId);
    }

    void networks()
    {
        TempStore store;
        NodeEntity main;
        main.networkName = main.selectNode = QStringLiteral("Mainnet");
        // The copy is taken before main is stored, while its id is still unset. Copied afterwards,
        // it would carry main's id and replace that row instead of adding a second one.
        NodeEntity twin = main;
        VERIFY_STORED(store.db.putNodeNetwork(main));
        VERIFY_STORED(store.db.putNodeNetwork(twin));   // names are the callers' to keep unique
        QCOMPARE(STORED(store.db.getAllNodeList()).size(), 2);

        NodeEntity ghost = main;
        // An update under an unknown id succeeds but adds no row, so the list still has two.
        ghost.id = 999;
        VERIFY_STORED(store.db.updateNodeNetwork(ghost));
        QCOMPARE(STORED(store.db.getAllNodeList()).size(), 2);

        NodeEntity renamed = main;
        renamed.networkName = renamed.selectNode = QStringLiteral("Testnet");
        renamed.nodeUrl = QStringLiteral("https://node.test");
        VERIFY_STORED(store.db.updateNodeNetwork(renamed));
        // One Mainnet is left, the twin. The update went by id and did not touch the other row of
        // the same name.
        QCOMPARE(STORED(store.db.queryNodeBySelectName(QStringLiteral("Mainnet"))).size(), 1);
        const auto found = STORED(store.db.queryNodeBySelectName(QStringLiteral("Testnet")));
        QCOMPARE(idsOf(found), QList<qint64>{main.id});
        QCOMPARE(found.first().nodeUrl, QStringLiteral("https://node.test"));

        // Deleting an id that no row has succeeds; the next line removes main and leaves the twin.
        QVERIFY(store.db.deleteNodeById(999));
        QVERIFY(store.db.deleteNodeById(main.id));
        QCOMPARE(idsOf(STORED(store.db.getAllNodeList())), QList<qint64>{twin.id});
    }

    void transRecordsAreNumberedAndOrderedByTime()
    {
        TempStore store;
        // As plain text this date sorts after those of January 2026, although it is earlier. The
        // expected order newer, older therefore needs the month/day/year text to be read as a
        // time.
        WalletTransRecordEntity older = makeRecord(QStringLiteral("Nw"), 1, QStringLiteral("12/31/2025 23:59:59"));
        WalletTransRecordEntity newer = makeRecord(QStringLiteral("Nw"), 1, QStringLiteral("01/01/2026 00:00:01"));
        WalletTransRecordEntity otherToken = makeRecord(QStringLiteral("Nw"), 2, QStringLiteral("01/02/2026 00:00:00"));
        WalletTransRecordEntity otherWallet = makeRecord(QStringLiteral("Nv"), 1, QStringLiteral("01/02/2026 00:00:00"));
        // A time that cannot be read is no error: the record is listed, after those with a time.
        WalletTransRecordEntity unreadable = makeRecord(QStringLiteral("Nw"), 1, QStringLiteral("soon"));
        // This is the order in which numbers are given: older 1, otherWallet 2, unreadable 3,
        // newer 4, otherToken 5. Numbers run over all wallets and tokens, each being the count of
        // rows before the put plus one.
        for (auto *record : {&older, &otherWallet, &unreadable, &newer, &otherToken})
            QVERIFY(STORED(store.db.putOneTransRecordEntity(*record)) > 0);
        QCOMPARE(older.number, 1);
        QCOMPARE(otherWallet.number, 2);
        QCOMPARE(otherToken.number, 5);
        QCOMPARE(idsOf(STORED(store.db.findTransRecordByWalletAndToken(QStringLiteral("Nw"), 1))),
                 (QList<qint64>{newer.id, older.id, unreadable.id}));
        // The count follows every insert and delete, whoever makes them: a
        // failed put counts nothing, storing under a used id replaces the row,
        // rows written or removed beside the store are counted, and so is a
        // file opened again.
        store.failInsertWhen(QStringLiteral("WalletTransRecordEntity"), QStringLiteral("walletAddress"),
                             QStringLiteral("Nfail"));
        WalletTransRecordEntity failing = makeRecord(QStringLiteral("Nfail"), 1, QStringLiteral("01/03/2026 00:00:00"));
        QVERIFY(!store.db.putOneTransRecordEntity(failing));
        // A copy with the id of a stored record replaces that row. The number is still taken from
        // the count, five rows plus one, so it is 6 although the table keeps five rows.
        WalletTransRecordEntity again = older;
        STORED(store.db.putOneTransRecordEntity(again));
        QCOMPARE(again.id, older.id);
        QCOMPARE(again.number, 6);
        // The next number follows the rows, not the highest number given: five rows less one, plus
        // the two raw inserts, make six, so the next record gets 7.
        store.raw(QStringLiteral("DELETE FROM \"WalletTransRecordEntity\" WHERE \"id\" = %1").arg(newer.id));
        store.raw(QStringLiteral("INSERT INTO \"WalletTransRecordEntity\" (\"hash\") VALUES ('a'), ('b')"));
        WalletTransRecordEntity afterOutside = makeRecord(QStringLiteral("Nw"), 1, QStringLiteral("01/04/2026 00:00:00"));
        STORED(store.db.putOneTransRecordEntity(afterOutside));
        QCOMPARE(afterOutside.number, 7);
        store.db.close();
        // Seven rows are in the file when it is closed, so the first record after opening it again
        // gets 8.
        VERIFY_STORED(store.db.init(store.dir.path()));
        WalletTransRecordEntity afterReopen = makeRecord(QStringLiteral("Nw"), 1, QStringLiteral("01/05/2026 00:00:00"));
        STORED(store.db.putOneTransRecordEntity(afterReopen));
        QCOMPARE(afterReopen.number, 8);
        // A file of a build that kept no count is counted once when opened.
        store.db.close();
        // Triggers and count table are removed while the store is closed, which leaves a file
        // without any count. The raw insert that follows is then counted by nothing, so init has
        // to count the rows itself: eight and this one make nine, and the next number is 10.
        store.raw(QStringLiteral("DROP TRIGGER \"WalletTransRecordEntity_count_insert\""));
        store.raw(QStringLiteral("DROP TRIGGER \"WalletTransRecordEntity_count_delete\""));
        store.raw(QStringLiteral("DROP TABLE \"StoreRowCount\""));
        store.raw(QStringLiteral("INSERT INTO \"WalletTransRecordEntity\" (\"hash\") VALUES ('c')"));
        VERIFY_STORED(store.db.init(store.dir.path()));
        WalletTransRecordEntity afterUpgrade = makeRecord(QStringLiteral("Nw"), 1, QStringLiteral("01/06/2026 00:00:00"));
        STORED(store.db.putOneTransRecordEntity(afterUpgrade));
        QCOMPARE(afterUpgrade.number, 10);
        // A wallet without records gives an empty list, not an error.
        QVERIFY(STORED(store.db.findTransRecordByWalletAndToken(QStringLiteral("Nnone"), 1)).isEmpty());
    }

    // The records of a kind and subject that may still count, newest
    // first: of any wallet, or of one; a record set aside is never among
    // them, whatever else it matches.
    void liveTransRecordsLeaveSetAsideOnes()
    {
        TempStore store;
        // Stores a record of kind 6 on instance 4 and then sets its fate in a second call, since a
        // new record starts as Open. All records get the same time, so their order in the results
        // is decided by something other than the time.
        const auto record = [&](const QString &wallet, const QString &subject, qint64 fate) {
            WalletTransRecordEntity kept = makeRecord(wallet, 1, QStringLiteral("01/01/2026 00:00:00"));
            kept.tansType = 6;
            kept.instanceId = 4;
            kept.subject = subject;
            STORED(store.db.putOneTransRecordEntity(kept));
            // QVERIFY returns without a value and so cannot be used in a lambda that returns an
            // id; qFatal ends the run instead.
            if (fate != WalletTransRecordEntity::Open && !store.db.setTransRecordFate(kept.id, fate, 7))
                qFatal("the fate of a record was not stored");
            return kept.id;
        };
        const QString subject = QStringLiteral("{\"id\":101}");
        const qint64 open = record(QStringLiteral("Nw"), subject, WalletTransRecordEntity::Open);
        const qint64 settled = record(QStringLiteral("Nv"), subject, WalletTransRecordEntity::Settled);
        record(QStringLiteral("Nw"), subject, WalletTransRecordEntity::Void);
        record(QStringLiteral("Nw"), QStringLiteral("{\"id\":102}"), WalletTransRecordEntity::Open);
        // An empty wallet text means any wallet. The settled record is listed too: settling does
        // not set a record aside, Void does. With equal times the one stored later comes first.
        QCOMPARE(idsOf(STORED(store.db.findLiveTransRecords(6, 4, subject, QString()))), (QList<qint64>{settled, open}));
        // The wallet filter drops the settled record of Nv. The void record and the one with
        // another subject belong to Nw and still stay out.
        QCOMPARE(idsOf(STORED(store.db.findLiveTransRecords(6, 4, subject, QStringLiteral("Nw")))), QList<qint64>{open});
        // A record that was live leaves the list as soon as it is set to Void; nothing else about
        // it has changed.
        VERIFY_STORED(store.db.setTransRecordFate(open, WalletTransRecordEntity::Void));
        QVERIFY(STORED(store.db.findLiveTransRecords(6, 4, subject, QStringLiteral("Nw"))).isEmpty());
    }

    // A kept mail belongs to its network's row, not to the name the user
    // can change: a rename keeps it; the row deleted and another added
    // under the old name is another network, where it does not count.
    void keptMailsFollowTheirNetworksRow()
    {
        QTemporaryDir dir;
        // The settings go into the temporary directory as well, because the network in use is kept
        // there by name and the test changes it.
        QVERIFY(GlobalDataSp::init(dir.filePath(QStringLiteral("settings.ini"))));
        // The network in use is the application's store's and settings'.
        DBUtil &db = DBUtil::instance();
        // The instance is shared by the whole process, so it is closed first and then opened on a
        // fresh directory.
        db.close();
        VERIFY_STORED(db.init(dir.path()));
        // Stores the network, then makes it the one in use. The order matters because the setting
        // holds a name that has to match a stored row. Called again with the same node, which now
        // has its id, the put replaces the row: that is how the test renames it.
        const auto use = [&db](NodeEntity &node, const QString &name) {
            node.networkName = node.selectNode = name;
            if (!db.putNodeNetwork(node))
                qFatal("a network was not stored");
            GlobalDataSp::putCurrentNodeNetwork(name);
        };
        NodeEntity network;
        use(network, QStringLiteral("Devnet"));
        WalletTransRecordEntity kept = makeRecord(QStringLiteral("Nw"), 1, QStringLiteral("01/01/2026 00:00:00"));
        kept.tansType = 6;
        kept.instanceId = 4;
        // The record keeps both the name and the row id, and the steps below show which of them
        // decides.
        kept.network = QStringLiteral("Devnet");
        kept.networkId = network.id;
        STORED(db.putOneTransRecordEntity(kept));
        // Reads anew on each call, so the same question can be asked after every change of
        // network. The empty subject fits the record, which has none.
        const auto live = [&db] { return idsOf(STORED(db.findLiveTransRecords(6, 4, QString(), QStringLiteral("Nw")))); };
        QCOMPARE(live(), QList<qint64>{kept.id});

        // The record still says Devnet while the network in use is called Renamed. It is found
        // through networkId, which the rename left alone.
        use(network, QStringLiteral("Renamed"));
        QCOMPARE(live(), QList<qint64>{kept.id});

        QVERIFY(db.deleteNodeById(network.id));
        NodeEntity another;
        use(another, QStringLiteral("Devnet"));
        // The new row must not get the id of the deleted one, or the old record would count on a
        // network it was never sent on. The same name alone does not bring it back.
        QVERIFY(another.id != network.id);
        QVERIFY(live().isEmpty());
        // The shared instance outlives this test, so it has to let go of its file while the
        // temporary directory still exists.
        db.close();
    }

    // A network the user adds on the node address of another is the same
    // chain under another name: the mails kept on one are the other's too.
    // A network of another node is not, nor one with no address.
    void keptMailsCountOnAnotherNameOfTheSameNode()
    {
        QTemporaryDir dir;
        QVERIFY(GlobalDataSp::init(dir.filePath(QStringLiteral("settings.ini"))));
        DBUtil &db = DBUtil::instance();
        db.close();
        VERIFY_STORED(db.init(dir.path()));
        // Returns the row with its new id, which the records below need. Unlike the lambda in the
        // test before, it does not change the network in use.
        const auto add = [&db](const QString &name, const QString &node) {
            NodeEntity row;
            row.networkName = row.selectNode = name;
            row.nodeUrl = node;
            if (!db.putNodeNetwork(row))
                qFatal("a network was not stored");
            return row;
        };
        const NodeEntity devnet = add(QStringLiteral("Devnet"), QStringLiteral("http://127.0.0.1:7001"));
        // The address differs from Devnet's by a trailing slash only and must count as the same
        // node.
        add(QStringLiteral("My node"), QStringLiteral("http://127.0.0.1:7001/"));
        add(QStringLiteral("Other"), QStringLiteral("http://127.0.0.1:7002"));
        // Two networks without an address have equal, empty texts, yet they must not be taken for
        // the same node.
        add(QStringLiteral("Blank"), QString());
        add(QStringLiteral("Blank too"), QString());
        WalletTransRecordEntity kept = makeRecord(QStringLiteral("Nw"), 1, QStringLiteral("01/01/2026 00:00:00"));
        kept.tansType = 6;
        kept.instanceId = 4;
        kept.network = devnet.networkName;
        kept.networkId = devnet.id;
        STORED(db.putOneTransRecordEntity(kept));
        // With networkId 0 the record can be matched by its name alone. Devnet leads to the same
        // row, so it has to count wherever kept does.
        WalletTransRecordEntity named = kept;   // kept before records had their network's row
        named.networkId = 0;
        named.hash = QStringLiteral("named");
        // The copy still carries the id of kept. Without this reset the put would replace that
        // record instead of adding one.
        named.id = kAutoIncrementId;
        STORED(db.putOneTransRecordEntity(named));
        WalletTransRecordEntity blank = kept;
        blank.network = QStringLiteral("Blank");
        blank.networkId = 0;
        blank.hash = QStringLiteral("blank");
        blank.id = kAutoIncrementId;
        STORED(db.putOneTransRecordEntity(blank));
        // Switches the network in use, then asks for live records. The ids are sorted so that the
        // comparisons do not depend on the order of records that have equal times.
        const auto liveOn = [&db](const QString &network) {
            GlobalDataSp::putCurrentNodeNetwork(network);
            QList<qint64> ids = idsOf(STORED(db.findLiveTransRecords(6, 4, QString(), QStringLiteral("Nw"))));
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        // Neither record names this network. Both count because its address is that of Devnet.
        QCOMPARE(liveOn(QStringLiteral("My node")), (QList<qint64>{kept.id, named.id}));
        QCOMPARE(liveOn(QStringLiteral("Devnet")), (QList<qint64>{kept.id, named.id}));
        QVERIFY(liveOn(QStringLiteral("Other")).isEmpty());
        // The blank record belongs to Blank. It must not turn up here through the shared empty
        // address, but on Blank itself its name is enough.
        QCOMPARE(liveOn(QStringLiteral("Blank too")), QList<qint64>{});
        QCOMPARE(liveOn(QStringLiteral("Blank")), QList<qint64>{blank.id});
        db.close();
    }

    // The previous build kept a record's network by its name alone (no
    // column for its row): opening that file gives each record the row its
    // name stands for, so a rename made later keeps it. A record whose
    // network is gone keeps its name alone.
    void keptMailsOfThePreviousLayoutTakeTheirNetworksRow()
    {
        QTemporaryDir dir;
        QVERIFY(GlobalDataSp::init(dir.filePath(QStringLiteral("settings.ini"))));
        DBUtil &db = DBUtil::instance();
        db.close();
        VERIFY_STORED(db.init(dir.path()));
        NodeEntity network;
        network.networkName = network.selectNode = QStringLiteral("Devnet");
        STORED(db.putNodeNetwork(network));
        GlobalDataSp::putCurrentNodeNetwork(QStringLiteral("Devnet"));
        // Stores a record that knows its network by name only; networkId is not set here.
        const auto keep = [&db](const QString &hash, const QString &networkName) {
            WalletTransRecordEntity record = makeRecord(QStringLiteral("Nw"), 1, QStringLiteral("01/01/2026 00:00:00"));
            record.hash = hash;
            record.tansType = 12;
            record.instanceId = 4;
            record.network = networkName;
            STORED(db.putOneTransRecordEntity(record));
            return record.id;
        };
        const qint64 kept = keep(QStringLiteral("0xkept"), QStringLiteral("Devnet"));
        // No network called Gonenet is stored, so opening the file later finds no row to give this
        // record.
        const qint64 gone = keep(QStringLiteral("0xgone"), QStringLiteral("Gonenet"));
        // The path is read while the store is open, because the statements after the close go to
        // the file directly.
        const QString path = db.databasePath();
        db.close();
        rawQuery(path, QStringLiteral("ALTER TABLE \"WalletTransRecordEntity\" DROP COLUMN \"networkId\""));
        rawQuery(path, QStringLiteral("ALTER TABLE \"WalletTransRecordEntity\" DROP COLUMN \"takenSeen\""));
        // Without the two columns and with this number the file has the previous layout, so the
        // next init has to upgrade it. The number belongs with the dropped columns: left as it
        // was, the file would claim a layout it does not have.
        rawQuery(path, QStringLiteral("PRAGMA user_version = 1"));

        VERIFY_STORED(db.init(dir.path()));
        const auto networkIdOf = [&db](qint64 id) {
            const auto record = STORED(db.findTransRecordById(id));
            // A record that is missing gives -1, which keeps it apart from one that is there with
            // networkId 0.
            return record ? record->networkId : qint64(-1);
        };
        QCOMPARE(networkIdOf(kept), network.id);
        QCOMPARE(networkIdOf(gone), qint64(0));
        // The rename comes after the upgrade. The record still says Devnet, so finding it proves
        // that the upgrade gave it the row's id; the record of Gonenet stays out.
        network.networkName = network.selectNode = QStringLiteral("Renamed");
        STORED(db.putNodeNetwork(network));
        GlobalDataSp::putCurrentNodeNetwork(QStringLiteral("Renamed"));
        QCOMPARE(idsOf(STORED(db.findLiveTransRecords(12, 4, QString(), QStringLiteral("Nw")))), QList<qint64>{kept});
        db.close();
    }

    void voteCache()
    {
        TempStore store;
        NoticeCounter notices;
        QList<NodeVoteEntity> none;
        // Storing an empty list succeeds with no ids and still sends a notice, which the count of
        // 1 below confirms.
        QVERIFY(STORED(store.db.putAllNodeVoteInfo(none)).isEmpty());
        QCOMPARE(notices.count, 1);
        QVERIFY(store.db.deleteNodeVoteInfoAll());

        QList<NodeVoteEntity> votes;
        for (qint64 type = 1; type <= 9; ++type)
            votes << makeVote(type);
        const auto ids = STORED(store.db.putAllNodeVoteInfo(votes));
        // The ids returned are the same, and in the same order, as those written into the
        // entities.
        QCOMPARE(ids, idsOf(votes));
        // One notice for the whole batch, not one for each of the nine votes: the count goes from
        // 1 to 2.
        QCOMPARE(notices.count, 2);

        QVERIFY(store.db.deleteNodeVoteInfo(3));
        // Nothing matches 42, yet the call succeeds. Nine votes less one make the eight counted
        // below.
        QVERIFY(store.db.deleteNodeVoteInfo(42));
        QCOMPARE(STORED(store.db.findNodeVoteInfo()).size(), 8);
        QVERIFY(STORED(store.db.queryNodeVoteInfoType(3)).isEmpty());
        QCOMPARE(STORED(store.db.queryNodeVoteInfoType(2)).size(), 1);

        // Types start at 1, so index 4 is type 5. The copy has the row's id, which is how the
        // update finds it.
        NodeVoteEntity refreshed = votes[4];   // type 5
        refreshed.maxVoteAmount = QStringLiteral("1200");
        refreshed.time = QStringLiteral("1700000999999");
        VERIFY_STORED(store.db.updateNodeVoteInfo(refreshed));
        QCOMPARE(STORED(store.db.queryNodeVoteInfoType(5)).first().maxVoteAmount, QStringLiteral("1200"));
        NodeVoteEntity ghost = makeVote(5);
        // The type exists but the id does not. An update that went by type, or that added missing
        // rows, would change what the read of type 5 returns.
        ghost.id = 999;
        VERIFY_STORED(store.db.updateNodeVoteInfo(ghost));
        QCOMPARE(STORED(store.db.queryNodeVoteInfoType(5)).size(), 1);

        QVERIFY(store.db.deleteNodeVoteInfoAll());
        QVERIFY(STORED(store.db.findNodeVoteInfo()).isEmpty());
        // Single deletes, updates and emptying the cache send no notice: the count is still the 2
        // of the batch writes.
        QCOMPARE(notices.count, 2);
    }

    void fullNodeIds()
    {
        TempStore store;
        FullNodeIndexIdEntity tovc;
        tovc.name = QStringLiteral("FullNodeIndex_Nb_TOVC");
        tovc.indexId = 7;
        FullNodeIndexIdEntity drav = tovc;
        drav.name = QStringLiteral("FullNodeIndex_Nb_DRAV");
        // Copied before anything is stored, so it has the name of tovc but gets an id of its own.
        // The name is not unique, and a search returns both rows, lowest id first.
        FullNodeIndexIdEntity twice = tovc;
        for (auto *entity : {&tovc, &drav, &twice})
            STORED(store.db.putOneFullNodeIndexIdEntity(*entity));
        QCOMPARE(idsOf(STORED(store.db.findFullNodeIndexIdByName(tovc.name))), (QList<qint64>{tovc.id, twice.id}));
        QCOMPARE(STORED(store.db.findAllFullNodeIndexId()).size(), 3);
        // Deletes by id, so the other row of the same name stays.
        QVERIFY(store.db.deleteFullNodeIndexById(tovc.id));
        QVERIFY(store.db.deleteFullNodeIndexById(999));
        QCOMPARE(idsOf(STORED(store.db.findFullNodeIndexIdByName(drav.name))), QList<qint64>{drav.id});
    }

    void addressBook()
    {
        TempStore store;
        QVERIFY(STORED(store.db.findAllWalletAddressEntity()).isEmpty());
        QList<WalletAddressEntity> entries(3);
        for (int i = 0; i < entries.size(); ++i) {
            entries[i].name = QStringLiteral("friend %1").arg(i);
            entries[i].address = QStringLiteral("Nsame");   // duplicates are kept
            QVERIFY(STORED(store.db.putOneWalletAddressEntity(entries[i])) > 0);
        }
        // The address book is listed newest first, by falling id, which is the reverse of the
        // history and the favourites.
        QCOMPARE(idsOf(STORED(store.db.findAllWalletAddressEntity())), (QList<qint64>{entries[2].id, entries[1].id, entries[0].id}));
        QVERIFY(store.db.deleteWalletAddressById(entries[1].id));
        QVERIFY(store.db.deleteWalletAddressById(999));
        QCOMPARE(idsOf(STORED(store.db.findAllWalletAddressEntity())), (QList<qint64>{entries[2].id, entries[0].id}));

        WalletAddressEntity edited;
        edited.id = entries[2].id + 100;   // not used: the row keeps its id
        edited.name = QStringLiteral("edited");
        edited.address = QStringLiteral("Nnew");
        edited.des = QStringLiteral("note");
        // The row is chosen by the second argument. The id inside the entity is ignored, or the
        // edit would move the row to another number.
        VERIFY_STORED(store.db.updateWalletAddressEntityById(edited, entries[0].id));
        const auto rows = STORED(store.db.findAllWalletAddressEntity());
        QCOMPARE(idsOf(rows), (QList<qint64>{entries[2].id, entries[0].id}));
        // Index 1 is the edited row, entries[0], as the list runs from the highest id down.
        QCOMPARE(rows[1].name, QStringLiteral("edited"));
        QCOMPARE(rows[1].address, QStringLiteral("Nnew"));
        QCOMPARE(rows[1].des, QStringLiteral("note"));
        // An unknown id changes and adds nothing, yet the call succeeds.
        VERIFY_STORED(store.db.updateWalletAddressEntityById(edited, 999));
        QCOMPARE(STORED(store.db.findAllWalletAddressEntity()).size(), 2);
    }

    void browserHistory()
    {
        TempStore store;
        QVERIFY(store.db.deleteAllSearchHistory());
        QList<SearchHistoryEntity> entries(3);
        const QStringList urls{QStringLiteral("https://a"), QStringLiteral("https://b"), QStringLiteral("https://c")};
        for (int i = 0; i < 3; ++i) {
            entries[i].url = urls[i];
            VERIFY_STORED(store.db.putSearchHistory(entries[i]));
        }
        // History is returned in the order of storing, lowest id first.
        QCOMPARE(idsOf(STORED(store.db.getSearchHistoryList())), idsOf(entries));

        // The copy keeps the stored id, so the update rewrites that row. The url found before is
        // then gone, which the empty search for the old address confirms.
        SearchHistoryEntity replaced = entries[1];
        replaced.url = QStringLiteral("https://b2");
        replaced.iconUrl = QStringLiteral("https://b2/icon.png");
        VERIFY_STORED(store.db.updateSearchHistory(replaced));
        const auto found = STORED(store.db.querySearchHistoryUrl(QStringLiteral("https://b2")));
        QCOMPARE(idsOf(found), QList<qint64>{entries[1].id});
        QCOMPARE(found.first().iconUrl, replaced.iconUrl);
        QVERIFY(STORED(store.db.querySearchHistoryUrl(QStringLiteral("https://b"))).isEmpty());

        QVERIFY(store.db.deleteSearchHistoryItem(entries[0].id));
        QVERIFY(store.db.deleteSearchHistoryItem(999));
        QCOMPARE(STORED(store.db.getSearchHistoryList()).size(), 2);
        QVERIFY(store.db.deleteAllSearchHistory());
        QVERIFY(STORED(store.db.getSearchHistoryList()).isEmpty());
    }

    // The ids the database gives are positive; emptying a collection takes
    // those rows and leaves a row put under 0 or a negative id.
    void deleteAllTakesRowsOfPositiveId()
    {
        TempStore store;
        WalletGroupEntity group = makeGroup(QStringLiteral("given"));
        WalletGroupEntity zeroGroup = makeGroup(QStringLiteral("zero"));
        // Zero is an id like any other for a put, not a request for a new one; that is what
        // kAutoIncrementId is for.
        zeroGroup.id = 0;
        NodeVoteEntity vote = makeVote(1);
        NodeVoteEntity negativeVote = makeVote(2);
        negativeVote.id = -3;
        SearchHistoryEntity history;
        history.url = QStringLiteral("https://a");
        SearchHistoryEntity zeroHistory;
        zeroHistory.id = 0;
        // The loops go over pointers because a put writes the new id into the entity, and those
        // ids are checked below.
        for (WalletGroupEntity *g : {&group, &zeroGroup})
            VERIFY_STORED(store.db.putOneWalletGroupEntity(*g));
        for (NodeVoteEntity *v : {&vote, &negativeVote})
            VERIFY_STORED(store.db.putNodeVoteInfo(*v));
        for (SearchHistoryEntity *h : {&history, &zeroHistory})
            VERIFY_STORED(store.db.putSearchHistory(*h));
        QVERIFY(group.id > 0 && vote.id > 0 && history.id > 0);

        QVERIFY(store.db.deleteGroupAll());
        QVERIFY(store.db.deleteNodeVoteInfoAll());
        QVERIFY(store.db.deleteAllSearchHistory());
        // The rows given ids by the database are gone, while the ones stored under 0 and -3 remain
        // in each of the three collections.
        QCOMPARE(idsOf(STORED(store.db.findAllWalletGroupEntity())), QList<qint64>{0});
        QCOMPARE(idsOf(STORED(store.db.findNodeVoteInfo())), QList<qint64>{-3});
        QCOMPARE(idsOf(STORED(store.db.getSearchHistoryList())), QList<qint64>{0});
    }

    void bookmarksAreOnlyRead()
    {
        TempStore store;
        QVERIFY(STORED(store.db.getBookMarkList()).isEmpty());
        // The row is written with raw SQL and just a url, so the other columns take their defaults
        // and iconUrl must read as an empty text.
        store.raw(QStringLiteral("INSERT INTO \"BookMarkEntity\" (\"url\") VALUES ('https://kept')"));
        const auto marks = STORED(store.db.getBookMarkList());
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.first().url, QStringLiteral("https://kept"));
        QCOMPARE(marks.first().iconUrl, QStringLiteral(""));
    }

    void dappFavourites()
    {
        TempStore store;
        EcologyMyFavEntity first;
        first.dappId = 42;
        first.name = QStringLiteral("Swap");
        VERIFY_STORED(store.db.putEcologyDappFavEntity(first));
        EcologyMyFavEntity again = first;
        // Without the reset the copy would replace the first row. With it there are two rows for
        // DApp 42, which the delete has to remove together.
        again.id = kAutoIncrementId;
        VERIFY_STORED(store.db.putEcologyDappFavEntity(again));
        EcologyMyFavEntity other;
        other.dappId = 7;
        VERIFY_STORED(store.db.putEcologyDappFavEntity(other));

        QVERIFY(store.db.deleteEcologyDappFavByDappId(42));   // every row of the DApp
        // A second delete finds no row of this DApp left and still succeeds.
        QVERIFY(store.db.deleteEcologyDappFavByDappId(42));
        QCOMPARE(idsOf(STORED(store.db.getAllEcologyDappFavEntity())), QList<qint64>{other.id});

        // Marked again: a new row with a higher id, at the end of the list.
        EcologyMyFavEntity remarked;
        remarked.dappId = 42;
        VERIFY_STORED(store.db.putEcologyDappFavEntity(remarked));
        // The list is ordered by id, so a favourite marked again has to get a higher id than its
        // deleted rows to come last.
        QVERIFY(remarked.id > again.id);
        const auto favourites = STORED(store.db.getAllEcologyDappFavEntity());
        QCOMPARE(idsOf(favourites), (QList<qint64>{other.id, remarked.id}));
        // Members that were never set come back as false and as empty text.
        QCOMPARE(favourites.last().isRecent, false);
        QCOMPARE(favourites.last().reserveFive, QStringLiteral(""));
    }

    void dappRecents()
    {
        TempStore store;
        QVERIFY(STORED(store.db.getEcologyDappRecentEntityById(42)).isEmpty());
        EcologyRecentEntity recent;
        recent.dappId = 42;
        recent.name = QStringLiteral("Swap");
        VERIFY_STORED(store.db.putEcologyDappRecentEntity(recent));
        EcologyRecentEntity older;
        // An id set by the caller is kept. It is far above the one given to recent, so the row
        // sorts last although it is called older.
        older.id = 1000;
        older.dappId = 5;
        VERIFY_STORED(store.db.putEcologyDappRecentEntity(older));
        // Despite its name the read goes by dappId: 42 is the DApp's number, while the result is
        // identified by its row id.
        QCOMPARE(idsOf(STORED(store.db.getEcologyDappRecentEntityById(42))), QList<qint64>{recent.id});
        // This number is neither DApp's id, so the result is empty and not an error.
        QVERIFY(STORED(store.db.getEcologyDappRecentEntityById(recent.id + 1000)).isEmpty());
        QCOMPARE(idsOf(STORED(store.db.getAllEcologyDappRecentEntity())), (QList<qint64>{recent.id, older.id}));
    }
};

// As these tests need no window system, the main function made here sets up a QCoreApplication.
// The .moc file has to be included after the class because the class is declared in this source
// file.
QTEST_GUILESS_MAIN(tst_DbCollections)
#include "tst_db_collections.moc"
