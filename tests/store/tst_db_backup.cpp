// The back-up document: export of the eight collections and the merge of a
// document's wallets and groups.

#include "store_fixture.h"

#include "store/backup_document.h"

#include <nlohmann/json.hpp>

#include <QBuffer>

using Json = nlohmann::ordered_json;

// Json is nlohmann's ordered variant, so members keep the order they have in the text and a later
// dump() comparison catches a moved member as well as a changed value. Malformed text makes
// Json::parse throw instead of returning an empty value.
static Json parse(const QString &text)
{
    return Json::parse(text.toStdString());
}

// Several tests take this text before and after a call as a snapshot of the store: equal strings
// mean no exported row changed. What the export leaves out, such as the vote cache or a record's
// kept mail, is not covered by such a comparison.
static QString exported(DBUtil &db)
{
    return STORED(db.exportToFile());
}

// Builds a row as it stands in a file, not in the store: fileWalletType is the inverted value, so
// the default 0 is read back as wallet type 1. Name and mnemonic are derived from the address
// ("Nnew1" gives "w Nnew1" and "cipher-Nnew1"), which ties a stored wallet to its row. Members
// such as isSelect or isNoPwd are absent until a test adds them.
static Json walletRow(qint64 id, const std::string &address, qint64 groupId, const std::string &groupName,
                      qint64 fileWalletType = 0)
{
    Json row = Json::object();
    row["id"] = id;
    row["name"] = "w " + address;
    row["walletAddress"] = address;
    row["walletType"] = fileWalletType;
    row["addTime"] = "1700000000000";
    row["groupId"] = groupId;
    row["groupName"] = groupName;
    row["mnemonic"] = "cipher-" + address;
    return row;
}

// The default count of 7 matches no number of wallets that the merge tests expect in a group, so a
// count copied from the file instead of recounted would show up in their comparisons.
static Json groupRow(qint64 id, const std::string &name, qint64 walletCount = 7, bool isDefault = false)
{
    Json row = Json::object();
    row["id"] = id;
    row["groupName"] = name;
    row["addTime"] = "1700000000000";
    row["walletCount"] = walletCount;
    row["isDefault"] = isDefault;
    return row;
}

// Holds just the two members the merge reads, wallets first. Both arguments are taken by value and
// then moved, so a caller that passes named variables keeps them intact and can build the same
// document again, as mergeMapsGroupsByName does.
static Json document(Json wallets, Json groups)
{
    Json doc = Json::object();
    doc["createWalletData"] = std::move(wallets);
    doc["walletGroupData"] = std::move(groups);
    return doc;
}

// Stores a new group and one wallet in it.
static void putWalletInNewGroup(DBUtil &db, const QString &groupName, const QString &address, qint64 walletCount = 0)
{
    WalletGroupEntity group = makeGroup(groupName, walletCount);
    // The group has to be stored before the wallet is filled in: the put writes the row's new id
    // into the entity, and wallet.groupId is copied from it below.
    STORED(db.putOneWalletGroupEntity(group));
    CreateWalletEntity wallet = makeWallet(address);
    wallet.groupId = group.id;
    wallet.groupName = group.groupName;
    STORED(db.putOneCreateWalletEntity(wallet));
}

// The group of each wallet (by address), and each group's count (by "#" and name).
static QMap<QString, QString> placement(DBUtil &db)
{
    QMap<QString, QString> result;
    // Groups are read first so that the wallet loop can turn each groupId into a name.
    QMap<qint64, QString> groupNames;
    for (const auto &group : STORED(db.findAllWalletGroupEntity())) {
        groupNames.insert(group.id, group.groupName);
        // The "#" prefix keeps counts apart from addresses in the one map: a group Default with
        // two wallets becomes "#Default" -> "2".
        result.insert(QStringLiteral("#") + group.groupName, QString::number(group.walletCount));
    }
    for (const auto &wallet : STORED(db.findAllCreateWalletEntity())) {
        // The group the id points at; a copied name that differs shows up too.
        QString group = groupNames.value(wallet.groupId, QStringLiteral("?"));
        // The id decides the group and the copied name is checked against it. A wallet whose id
        // points at Work while its copied name is Savings yields "Work but named Savings", and an
        // id without a group starts with "?", so neither can equal a plain expected name.
        if (wallet.groupName != group)
            group += QStringLiteral(" but named ") + wallet.groupName;
        result.insert(wallet.walletAddress, group);
    }
    return result;
}

// Each test makes its own TempStore, so no rows pass from one to the next. Where two stores occur,
// data goes one way: rows put into source, exported as text, parsed, then merged into target by
// importByData. A slot ending in _data fills a table, and Qt Test runs the slot of the same name
// once for each of its rows.
class tst_DbBackup : public QObject
{
    Q_OBJECT

private slots:
    void emptyStoreExportsEightEmptyLists()
    {
        TempStore store;
        // The whole text is compared, which fixes the member names, their order, the absence of
        // white space, and that an empty collection is written as [] rather than left out.
        QCOMPARE(exported(store.db),
                 QStringLiteral("{\"createWalletData\":[],\"walletGroupData\":[],\"walletAddressData\":[],"
                                "\"instanceListData\":[],\"nodeEntityData\":[],\"searchHistoryData\":[],"
                                "\"bookMarkData\":[],\"walletTransRecordData\":[]}"));
    }

    // Export and import must both invert the type. A stored 1 is written as 0 and read back as 1;
    // if one side stopped inverting, the wallet would come back as the other type.
    void walletTypeIsInvertedBothWays()
    {
        TempStore source;
        QList<CreateWalletEntity> wallets{makeWallet(QStringLiteral("Nord")), makeWallet(QStringLiteral("Nwatch"))};
        // The first wallet keeps the type makeWallet gives it, so the two cover both values, 1 ->
        // 0 and 0 -> 1.
        wallets[1].walletType = 0;
        STORED(source.db.batchPutAllWalletEntity(wallets));
        const Json doc = parse(exported(source.db));
        QCOMPARE(doc["createWalletData"][0]["walletType"].get<qint64>(), 0);
        QCOMPARE(doc["createWalletData"][1]["walletType"].get<qint64>(), 1);

        TempStore target;
        VERIFY_STORED(target.db.importByData(doc));
        const auto back = STORED(target.db.getCreateWalletByAddress(QStringLiteral("Nord")));
        QCOMPARE(back.first().walletType, 1);
        QCOMPARE(STORED(target.db.getCreateWalletByAddress(QStringLiteral("Nwatch"))).first().walletType, 0);
    }

    void exportThenImportRoundTrips()
    {
        TempStore source;
        // The count of 2 agrees with the two wallets stored below. The merge recounts its groups,
        // so another number here would make the group rows differ after the round trip.
        WalletGroupEntity group = makeGroup(QStringLiteral("Default"), 2);
        group.isDefault = true;
        STORED(source.db.putOneWalletGroupEntity(group));
        QList<CreateWalletEntity> wallets{makeWallet(QStringLiteral("N1"), QStringLiteral("1700000000001")),
                                          makeWallet(QStringLiteral("N2"), QStringLiteral("1700000000002"))};
        for (auto &wallet : wallets) {
            wallet.groupId = group.id;
            wallet.groupName = group.groupName;
            // Slash, plus and equals sign occur in Base64-like text and have to come back
            // unchanged.
            wallet.privateKey = QStringLiteral("cipher/+=");
            wallet.totalAsset = 1.5;
            // The largest qint64, 9223372036854775807, has no exact double, so it survives only if
            // the number is handled as an integer the whole way.
            wallet.gid = std::numeric_limits<qint64>::max();
        }
        wallets[0].isSelect = true;
        STORED(source.db.batchPutAllWalletEntity(wallets));
        WalletAddressEntity entry;
        entry.address = QStringLiteral("Nfriend");
        // The address entry and the vote are there to be left behind: without them the checks at
        // the end would pass even if the import read more than wallets and groups.
        STORED(source.db.putOneWalletAddressEntity(entry));
        NodeVoteEntity vote;
        VERIFY_STORED(source.db.putNodeVoteInfo(vote));

        const QString text = exported(source.db);
        QVERIFY(!text.contains(QLatin1Char('\n')));
        TempStore target;
        VERIFY_STORED(target.db.importByData(parse(text)));

        const Json before = parse(text);
        const Json after = parse(exported(target.db));
        // Complete rows are compared, ids included. This works because the target is empty, so the
        // ids in the file are free there and are kept.
        QCOMPARE(QByteArray::fromStdString(after["createWalletData"].dump()),
                 QByteArray::fromStdString(before["createWalletData"].dump()));
        QCOMPARE(QByteArray::fromStdString(after["walletGroupData"].dump()),
                 QByteArray::fromStdString(before["walletGroupData"].dump()));
        // Only wallets and groups are read back.
        QVERIFY(after["walletAddressData"].empty());
        QVERIFY(STORED(target.db.findNodeVoteInfo()).isEmpty());
        // Votes are not exported at all, unlike the address book, which is exported but not read
        // back.
        QVERIFY(!before.contains("nodeVoteData"));
    }

    // What the device keeps to send a mail again stays on the device: a
    // record's back-up row and its JSON name the record's own members only,
    // and a restore brings none of it back.
    void keptMailNeverLeavesTheDevice()
    {
        TempStore source;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("Nw"));
        STORED(source.db.putOneCreateWalletEntity(wallet));
        WalletGroupEntity group = makeGroup(QStringLiteral("G"));
        STORED(source.db.putOneWalletGroupEntity(group));
        WalletTransRecordEntity record;
        record.walletAddress = QStringLiteral("Nw");
        record.hash = QStringLiteral("0xkept");
        // The word "signed" in this body and the network name "Kelnet" below serve as markers:
        // they are looked for in the exported text further down.
        record.mail = QStringLiteral("{\"body\":\"signed\"}");
        record.broadcastInstance = 4;
        record.height = 7;
        record.counterInstance = 1;
        record.counterToken = 40;
        record.subject = QStringLiteral("{\"id\":101}");
        record.sentAtMs = 1700000000000;
        record.fate = WalletTransRecordEntity::Settled;
        record.settledHeight = 9;
        record.network = QStringLiteral("Kelnet");
        STORED(source.db.putOneTransRecordEntity(record));
        // The order counts too, since membersOf lists the keys as the ordered row holds them and
        // the two lists are compared element by element. A member added to the record's toJson has
        // to be added here in its place, or removed from the JSON if it must stay on the device.
        const QStringList ownMembers =
                QStringLiteral("id number instanceName instanceId tokenName tokenId walletAddress tansType hash txTime")
                        .split(QLatin1Char(' '));
        const auto membersOf = [](const Json &row) {
            QStringList names;
            for (auto it = row.begin(); it != row.end(); ++it)
                names << QString::fromStdString(it.key());
            return names;
        };
        QCOMPARE(membersOf(record.toJson()), ownMembers);
        const QString text = exported(source.db);
        const Json document = parse(text);
        // The size is checked before element 0 is read: indexing a const Json array past its end
        // is undefined, so the next comparison depends on this one.
        QCOMPARE(document["walletTransRecordData"].size(), std::size_t(1));
        QCOMPARE(membersOf(document["walletTransRecordData"][0]), ownMembers);
        // The search covers the whole document, so a marker that slipped into another collection
        // is found as well. The marker itself is the failure message.
        for (const char *secret : {"signed", "Kelnet"})
            QVERIFY2(!text.contains(QLatin1String(secret)), secret);

        TempStore target;
        VERIFY_STORED(target.db.importByData(parse(text)));
        const auto restored = STORED(target.db.findTransRecordByHash(QStringLiteral("0xkept")));
        // Either outcome is accepted: the record is not restored, or it is restored without mail,
        // subject and network and with the fate Open.
        QVERIFY(!restored || (!restored->hasMail() && restored->subject.isEmpty() && restored->network.isEmpty()
                              && restored->fate == WalletTransRecordEntity::Open));
    }

    // The document is written as it is read; it must be byte for byte the
    // compact form of the tree of the same rows, whatever the texts and numbers hold.
    void exportIsTheCompactDocumentOfTheRows_data()
    {
        // The column names must be the ones QFETCH uses in the test, with the same types. Text
        // goes into names, hash and url, real into the two totals, integer into gid and
        // instanceId.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("real");
        QTest::addColumn<qint64>("integer");
        QTest::newRow("plain") << QStringLiteral("wallet") << 0.0 << qint64(0);
        // Covers the characters that have short escapes in JSON. The slash has to be written bare,
        // because dump() does not escape it and the bytes are compared with dump().
        QTest::newRow("quotes and escapes") << QStringLiteral("a\"b\\c/d\b\f\n\r\t") << 1.5 << qint64(-1);
        QTest::newRow("other controls")
            << (QStringLiteral("x") + QChar(0x01) + QChar(0x1F) + QChar(0x7F)) << 0.1 << qint64(1);
        // Text beyond ASCII stays UTF-8 in the document. The emoji is two UTF-16 units in the
        // QString but one four-byte sequence in the file, so units must not be converted one at a
        // time. Three times 1e300 is still a finite double.
        QTest::newRow("beyond ASCII") << QStringLiteral("财布 ウォレット 😀 \u00e9") << 1e300 << std::numeric_limits<qint64>::max();
        // A null QString has to be written as an empty text.
        QTest::newRow("extremes") << QString() << -2.5e-8 << std::numeric_limits<qint64>::min();
    }
    void exportIsTheCompactDocumentOfTheRows()
    {
        QFETCH(QString, text);
        QFETCH(double, real);
        QFETCH(qint64, integer);
        TempStore store;
        CreateWalletEntity wallet = makeWallet(text);
        wallet.name = text;
        wallet.totalAsset = real;
        // The product gives numbers that need all their digits: 0.1 * 3 is 0.30000000000000004 as
        // a double, and the export must print it just as dump() does.
        wallet.totalPrice = real * 3;
        wallet.gid = integer;
        wallet.isSelect = true;
        STORED(store.db.putOneCreateWalletEntity(wallet));
        WalletTransRecordEntity record;
        record.hash = text;
        record.instanceId = integer;
        STORED(store.db.putOneTransRecordEntity(record));
        SearchHistoryEntity visit;
        visit.url = text;
        VERIFY_STORED(store.db.putSearchHistory(visit));

        QBuffer file;
        QVERIFY(file.open(QIODevice::WriteOnly));
        // This overload writes to a device, while exported() uses the one that returns text. The
        // comparison two lines down holds them to the same bytes.
        VERIFY_STORED(store.db.exportToFile(file));
        const QByteArray bytes = file.data();
        QCOMPARE(QString::fromUtf8(bytes), exported(store.db));

        const Json document = Json::parse(bytes.toStdString());
        // Parsing and dumping again must reproduce the bytes. This catches stray white space,
        // other escapes and another number format; member order is kept by the ordered Json.
        QCOMPARE(QByteArray::fromStdString(document.dump()), bytes);
        // toJson gives the store's wallet type, the file holds the inverted one, so the expected
        // row is adjusted to 0. Assigning to an existing key leaves it in its place, so the order
        // still matches.
        Json walletRow = wallet.toJson();
        walletRow["walletType"] = 0;
        QCOMPARE(QByteArray::fromStdString(document["createWalletData"].dump()),
                 QByteArray::fromStdString(Json::array({walletRow}).dump()));
        QCOMPARE(QByteArray::fromStdString(document["walletTransRecordData"].dump()),
                 QByteArray::fromStdString(Json::array({record.toJson()}).dump()));
        // Looks at the decoded text. The comparisons above set JSON against JSON, so a text
        // altered alike on both sides would pass them but not this one.
        QCOMPARE(QByteArray::fromStdString(document["searchHistoryData"][0]["url"].get<std::string>()),
                 text.toUtf8());
    }

    // The import page decodes only what the merge reads.
    void parseForMergeKeepsWalletsAndGroups()
    {
        TempStore source;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("Nw"));
        STORED(source.db.putOneCreateWalletEntity(wallet));
        WalletGroupEntity group = makeGroup(QStringLiteral("G"));
        STORED(source.db.putOneWalletGroupEntity(group));
        // Gives the document a record row, so that a member the parser does not keep has content
        // to be passed over.
        WalletTransRecordEntity record;
        STORED(source.db.putOneTransRecordEntity(record));
        const QByteArray text = exported(source.db).toUtf8();

        const auto document = BackupDocument::parseForMerge(text);
        QVERIFY(document);
        // The expected value is built from the full parse of the same text, reduced to two
        // members. The dumps are compared, so order and values must agree.
        QCOMPARE(QByteArray::fromStdString(document->dump()),
                 QByteArray::fromStdString(Json({{"createWalletData", parse(QString::fromUtf8(text))["createWalletData"]},
                                                 {"walletGroupData", parse(QString::fromUtf8(text))["walletGroupData"]}})
                                               .dump()));
        TempStore target;
        VERIFY_STORED(target.db.importByData(*document));
        QCOMPARE(STORED(target.db.findAllCreateWalletEntity()).size(), 1);

        // Broken JSON anywhere, in a member it does not keep too, is refused.
        QVERIFY(!BackupDocument::parseForMerge(text.left(text.size() - 1)));
        // A comma is put right after the bracket of a list that is not kept. The text is copied
        // first because QByteArray::replace changes its object in place.
        QVERIFY(!BackupDocument::parseForMerge(QByteArray(text).replace("\"walletTransRecordData\":[", "\"walletTransRecordData\":[,")));
        // Empty input is refused too; it does not count as a document without rows.
        QVERIFY(!BackupDocument::parseForMerge(QByteArray()));

        // Nesting is limited in the members it does not keep too; within the
        // limit, their values are passed over whatever their shape.
        const auto nested = [](int depth) {
            // Puts depth arrays around a small object inside bookMarkData, a member that is not
            // kept, and gives nodeEntityData a number where a list is usual. With depth 2 the
            // first value reads [[{"a":[1,"x",{}]}]].
            return "{\"bookMarkData\":" + QByteArray(depth, '[') + "{\"a\":[1,\"x\",{}]}" + QByteArray(depth, ']')
                   + ",\"walletGroupData\":[],\"nodeEntityData\":7,\"createWalletData\":[]}";
        };
        // The two calls bracket the limit: 600 levels are refused and 100 are accepted. The exact
        // limit is not fixed here.
        QVERIFY(!BackupDocument::parseForMerge(nested(600)));
        const auto passed = BackupDocument::parseForMerge(nested(100));
        QVERIFY(passed);
        // The kept members come in the order of the text, groups before wallets here, not in a
        // fixed order.
        QCOMPARE(passed->dump(), std::string(R"({"walletGroupData":[],"createWalletData":[]})"));
    }

    void exportToAFileThatCannotBeWrittenFails()
    {
        TempStore store;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("Nw"));
        STORED(store.db.putOneCreateWalletEntity(wallet));
        QBuffer readOnly;
        QVERIFY(readOnly.open(QIODevice::ReadOnly));
        // Must stand before the export, as Qt Test matches messages that come after this call. It
        // also fails the test if the warning never comes, which proves that a write was tried on
        // the device.
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
        const auto written = store.db.exportToFile(readOnly);
        QVERIFY(!written);
        // The failure has to carry some detail text; its wording is not fixed.
        QVERIFY(!written.error().detail.isEmpty());
    }

    // The file's group ids and names clash with the store's; every wallet
    // must end up in the local group of its group's name, with right counts.
    void mergeMapsGroupsByName()
    {
        TempStore store;
        // The ids clash on purpose with those in the file: 1 is Default here but Savings there, 2
        // is Work here but Default there. A merge that trusted file ids would put Nnew1 into
        // Default and Nnew2 into Work.
        WalletGroupEntity local = makeGroup(QStringLiteral("Default"), 1);   // id 1
        WalletGroupEntity work = makeGroup(QStringLiteral("Work"), 1);       // id 2
        STORED(store.db.putOneWalletGroupEntity(local));
        STORED(store.db.putOneWalletGroupEntity(work));
        QList<CreateWalletEntity> mine{makeWallet(QStringLiteral("Nmine1")), makeWallet(QStringLiteral("Nmine2"))};
        mine[0].groupId = local.id;
        mine[0].groupName = local.groupName;
        // The store has its selected wallet before the merge, so a selected row in the file must
        // not add a second one.
        mine[0].isSelect = true;
        mine[1].groupId = work.id;
        mine[1].groupName = work.groupName;
        STORED(store.db.batchPutAllWalletEntity(mine));

        // Default and Work are known by name and map to local ids; Savings is new. Trading is
        // named by a wallet row alone and has to be created from that row.
        Json groups = Json::array({groupRow(1, "Savings"), groupRow(2, "Default"), groupRow(3, "Work")});
        Json wallets = Json::array({
            walletRow(1, "Nmine1", 1, "Savings"),   // known address: skipped
            walletRow(2, "Nnew1", 1, "Savings"),    // id 2 taken: new id
            walletRow(3, "Nnew2", 2, "Default"),
            walletRow(4, "Nnew3", 3, "Work"),
            walletRow(5, "Nnew1", 3, "Work"),       // repeats an address of the file
            walletRow(6, "Nnew4", 9, "Trading"),    // a group the file lacks
        });
        // Row 2 is Nnew2, a wallet that really is added, so its flag has to be dropped during the
        // merge.
        wallets[2]["isSelect"] = true;
        VERIFY_STORED(store.db.importByData(document(wallets, groups)));

        // Default holds Nmine1 and Nnew2, Work holds Nmine2 and Nnew3, Savings and Trading one new
        // wallet each, hence the counts 2, 2, 1 and 1. The repeated Nnew1 stays in Savings, the
        // group of its first row.
        const QMap<QString, QString> expected{
            {QStringLiteral("Nmine1"), QStringLiteral("Default")}, {QStringLiteral("Nmine2"), QStringLiteral("Work")},
            {QStringLiteral("Nnew1"), QStringLiteral("Savings")},  {QStringLiteral("Nnew2"), QStringLiteral("Default")},
            {QStringLiteral("Nnew3"), QStringLiteral("Work")},     {QStringLiteral("Nnew4"), QStringLiteral("Trading")},
            {QStringLiteral("#Default"), QStringLiteral("2")},     {QStringLiteral("#Work"), QStringLiteral("2")},
            {QStringLiteral("#Savings"), QStringLiteral("1")},     {QStringLiteral("#Trading"), QStringLiteral("1")},
        };
        QCOMPARE(placement(store.db), expected);

        // Stored wallets are untouched, the selection included.
        const auto selected = STORED(store.db.getCreateWalletSelected());
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().id, mine[0].id);
        // The id of this wallet also occurs in the file, for Nnew1. Reading it by id shows that
        // the file's row did not replace it.
        const auto kept = STORED(store.db.getCreateWalletById(mine[1].id)).first();
        QCOMPARE(kept.walletAddress, QStringLiteral("Nmine2"));
        QCOMPARE(STORED(store.db.getCreateWalletByAddress(QStringLiteral("Nnew1"))).first().mnemonic,
                 QStringLiteral("cipher-Nnew1"));

        // Merging the same file again adds nothing.
        const QString before = exported(store.db);
        // On the second run all addresses and group names are known, so nothing may be added,
        // renumbered or counted twice. The full export covers rows, ids and counts at once.
        VERIFY_STORED(store.db.importByData(document(wallets, groups)));
        QCOMPARE(exported(store.db), before);
    }

    // The biometric pair opens only with the protected entry of the machine
    // that made it: it is never written into a back-up nor taken from one.
    void biometricPairNeverTravels()
    {
        TempStore source;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("Nfree"));
        wallet.isNoPwd = true;
        wallet.biometricEncrypt = QStringLiteral("cipher");
        wallet.biometricIV = QStringLiteral("0b3f3a52-8f1c-4a57-9d7e-1f2a3b4c5d6e");
        STORED(source.db.putOneCreateWalletEntity(wallet));
        const Json doc = parse(exported(source.db));
        // The members stay in the exported row with neutral values instead of being left out, so
        // the row keeps its shape.
        QCOMPARE(doc["createWalletData"][0]["isNoPwd"].get<bool>(), false);
        QCOMPARE(doc["createWalletData"][0]["biometricEncrypt"].get<std::string>(), "");
        QCOMPARE(doc["createWalletData"][0]["biometricIV"].get<std::string>(), "");

        // An older file that still carries them.
        Json wallets = Json::array({walletRow(3, "Nold", 1, "G")});
        // The flag and both texts are written by hand because an export no longer yields them. The
        // import must clear the flag along with the pair: a wallet that needs no password but has
        // no pair could not be opened that way.
        wallets[0]["isNoPwd"] = true;
        wallets[0]["biometricEncrypt"] = "cipher";
        wallets[0]["biometricIV"] = "key text";
        TempStore target;
        VERIFY_STORED(target.db.importByData(document(wallets, Json::array({groupRow(1, "G")}))));
        const CreateWalletEntity back = STORED(target.db.getCreateWalletByAddress(QStringLiteral("Nold"))).first();
        QVERIFY(!back.isNoPwd);
        QVERIFY(back.biometricEncrypt.isEmpty());
        QVERIFY(back.biometricIV.isEmpty());
    }

    // A file that repeats an address or a group name adds each once, and the
    // counts are those of the stored wallets, not the file's.
    void repeatsInsideTheFileAreAddedOnce()
    {
        TempStore store;
        // Na stands under two group ids whose groups are both named G. By name there is one group,
        // with the wallets Na and Nb, so its count must be 2 whatever the two counts of 40 say.
        Json wallets = Json::array({walletRow(10, "Na", 1, "G"), walletRow(11, "Na", 2, "G"), walletRow(12, "Nb", 2, "G")});
        Json groups = Json::array({groupRow(1, "G", 40), groupRow(2, "G", 40)});
        VERIFY_STORED(store.db.importByData(document(wallets, groups)));
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), 2);
        const auto stored = STORED(store.db.findAllWalletGroupEntity());
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().walletCount, 2);
    }

    // The deletions depend on their order: three wallets, then two, then one, and the last one
    // empties the groups too. After each step the next wallet is the one with the highest
    // remaining id.
    void deletingSelectsTheHighestIdOrClearsTheGroups()
    {
        TempStore store;
        WalletGroupEntity group = makeGroup(QStringLiteral("G"), 3);
        STORED(store.db.putOneWalletGroupEntity(group));
        QList<CreateWalletEntity> wallets{makeWallet(QStringLiteral("N1")), makeWallet(QStringLiteral("N2")),
                                          makeWallet(QStringLiteral("N3"))};
        for (auto &wallet : wallets)
            wallet.groupId = group.id;
        // N1 is selected but N3 is deleted. The selection still moves to N2, the highest id left,
        // and N1 loses its mark.
        wallets[0].isSelect = true;
        STORED(store.db.batchPutAllWalletEntity(wallets));

        auto next = STORED(store.db.deleteWalletAndSelectNext(wallets[2].id));
        QVERIFY(next.has_value());
        QCOMPARE(next->id, wallets[1].id);
        const auto selected = STORED(store.db.getCreateWalletSelected());
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().id, wallets[1].id);
        // The stored count follows the deletion, from 3 to 2.
        QCOMPARE(STORED(store.db.findAllWalletGroupEntity()).first().walletCount, 2);

        QVERIFY(STORED(store.db.deleteWalletAndSelectNext(wallets[1].id)).has_value());
        // No wallet is left to select, so the call succeeds with an empty value. That differs from
        // a failed call and is what goes with the clearing of the groups.
        QVERIFY(!STORED(store.db.deleteWalletAndSelectNext(wallets[0].id)).has_value());
        QVERIFY(STORED(store.db.findAllCreateWalletEntity()).isEmpty());
        QVERIFY(STORED(store.db.findAllWalletGroupEntity()).isEmpty());
    }

    void mergeIntoEmptyStoreKeepsOneSelection()
    {
        TempStore store;
        Json wallets = Json::array({walletRow(10, "Na", 1, "G"), walletRow(11, "Nb", 1, "G"), walletRow(12, "Nc", 1, "G")});
        // Two rows claim the selection and the store has none of its own. One of them may keep it:
        // Nb, the earlier row.
        wallets[1]["isSelect"] = true;
        wallets[2]["isSelect"] = true;
        VERIFY_STORED(store.db.importByData(document(wallets, Json::array({groupRow(1, "G")}))));
        const auto selected = STORED(store.db.getCreateWalletSelected());
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().walletAddress, QStringLiteral("Nb"));
        // Free file ids are kept.
        QCOMPARE(selected.first().id, 11);
    }

    // Every table counts up from its highest id: a file id at or near the top
    // of the range is renumbered, or no row could ever be added after it.
    void idsOutOfRangeAreRenumbered_data()
    {
        QTest::addColumn<qint64>("fileId");
        QTest::newRow("largest") << std::numeric_limits<qint64>::max();
        QTest::newRow("near the top") << std::numeric_limits<qint64>::max() - 3;
        // The cast comes before the shift because shifting a 32-bit int by 40 is undefined in C++.
        QTest::newRow("past 32 bits") << (qint64(1) << 40);
        QTest::newRow("zero") << qint64(0);
        QTest::newRow("negative") << qint64(-5);
    }
    void idsOutOfRangeAreRenumbered()
    {
        QFETCH(qint64, fileId);
        TempStore store;
        // The same number serves as wallet id, group id and the wallet's reference to its group.
        // Once the group gets a new id, the wallet's groupId has to follow, which the comparison
        // with far.id checks.
        VERIFY_STORED(store.db.importByData(
                document(Json::array({walletRow(fileId, "Nfar", fileId, "Far")}), Json::array({groupRow(fileId, "Far")}))));
        const auto imported = STORED(store.db.getCreateWalletByAddress(QStringLiteral("Nfar"))).first();
        // The bound shows that the id was given afresh and leaves plenty of room above it for
        // later rows.
        QVERIFY(imported.id > 0 && imported.id < 1000);
        const auto far = STORED(store.db.getGroupExitByName(QStringLiteral("Far"))).first();
        QVERIFY(far.id > 0 && far.id < 1000);
        QCOMPARE(imported.groupId, far.id);

        // A wallet and a group can still be made afterwards.
        putWalletInNewGroup(store.db, QStringLiteral("Later"), QStringLiteral("Nlater"));
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), 2);
    }

    // Qt's own UTF-8 readers drop a leading U+FEFF; a back-up's texts keep it.
    void textsKeepEveryCharacter()
    {
        TempStore store;
        Json row = walletRow(1, "Nmark", 1, "\xEF\xBB\xBFG");
        row["name"] = "\xEF\xBB\xBFname";
        // The bytes EF BB BF are U+FEFF in UTF-8. The literal is split before "cipher" because a
        // hex escape takes in all hex digits that follow it, and c is one. Two marks show that not
        // even the first of several is dropped.
        row["mnemonic"] = "\xEF\xBB\xBF\xEF\xBB\xBF" "cipher";
        VERIFY_STORED(store.db.importByData(document(Json::array({row}), Json::array({groupRow(1, "\xEF\xBB\xBFG")}))));
        const QString mark(QChar(0xFEFF));
        const auto wallet = STORED(store.db.getCreateWalletByAddress(QStringLiteral("Nmark"))).first();
        QCOMPARE(wallet.name, mark + QStringLiteral("name"));
        QCOMPARE(wallet.mnemonic, mark + mark + QStringLiteral("cipher"));
        QCOMPARE(wallet.groupName, mark + u'G');
        // The name is also looked up with its mark, so the stored group must hold the same
        // characters as the wallet's copy.
        QCOMPARE(STORED(store.db.getGroupExitByName(mark + u'G')).size(), 1);
    }

    void knownGroupNameIsSkipped()
    {
        TempStore store;
        WalletGroupEntity group = makeGroup(QStringLiteral("Default"), 0);
        STORED(store.db.putOneWalletGroupEntity(group));
        // The file's group differs in id, count and default flag. None of these may reach the
        // stored group, which is matched by its name alone.
        VERIFY_STORED(store.db.importByData(document(Json::array(), Json::array({groupRow(5, "Default", 3, true)}))));
        const auto groups = STORED(store.db.findAllWalletGroupEntity());
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups.first().walletCount, 0);
        QCOMPARE(groups.first().isDefault, false);
    }

    // The texts are all well-formed JSON that breaks one rule of the document's shape. Several put
    // a valid wallet beside the bad part, so a merge that wrote rows as it read them would leave
    // Nx behind.
    void malformedDocumentWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not an object") << QByteArray("[]");
        QTest::newRow("no wallets") << QByteArray("{\"walletGroupData\":[]}");
        QTest::newRow("no groups") << QByteArray("{\"createWalletData\":[{\"walletAddress\":\"Nx\"}]}");
        QTest::newRow("wallets not a list") << QByteArray("{\"createWalletData\":{},\"walletGroupData\":[]}");
        QTest::newRow("row not an object") << QByteArray("{\"createWalletData\":[{\"walletAddress\":\"Nx\"},3],\"walletGroupData\":[]}");
        QTest::newRow("type not an integer") << QByteArray("{\"createWalletData\":[{\"walletType\":\"1\"}],\"walletGroupData\":[]}");
        QTest::newRow("type a fraction") << QByteArray("{\"createWalletData\":[{\"walletType\":0.5}],\"walletGroupData\":[]}");
        // This value is an integer and fits qint64, so a check of the JSON type or of the width
        // alone would let it through; the type has its own range.
        QTest::newRow("type out of range") << QByteArray("{\"createWalletData\":[{\"walletType\":-9223372036854775808}],\"walletGroupData\":[]}");
        // One more than the largest qint64. Converted without a range check, it would turn into
        // another number.
        QTest::newRow("id too large") << QByteArray("{\"createWalletData\":[{\"id\":9223372036854775808}],\"walletGroupData\":[]}");
        QTest::newRow("flag not a boolean") << QByteArray("{\"createWalletData\":[{\"isSelect\":1}],\"walletGroupData\":[]}");
        // A null is refused where a text belongs, although a member that is absent is accepted,
        // see unknownAndMissingMembers.
        QTest::newRow("null text") << QByteArray("{\"createWalletData\":[{\"mnemonic\":null}],\"walletGroupData\":[]}");
        QTest::newRow("bad group row") << QByteArray("{\"createWalletData\":[{\"walletAddress\":\"Nx\"}],\"walletGroupData\":[{\"groupName\":5}]}");
    }
    void malformedDocumentWritesNothing()
    {
        QFETCH(QByteArray, text);
        TempStore store;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("Nkeep"));
        // Gives the snapshot a row that a faulty merge could change or remove.
        STORED(store.db.putOneCreateWalletEntity(wallet));
        const QString before = exported(store.db);
        const auto merged = store.db.importByData(Json::parse(text.toStdString()));
        QVERIFY(!merged);
        QCOMPARE(merged.error().key, QStringLiteral("import_fail"));
        QCOMPARE(exported(store.db), before);
    }

    void unknownAndMissingMembers()
    {
        TempStore store;
        Json row = Json::object();
        row["walletAddress"] = "Nbare";
        // A member the reader does not know is passed over, whatever its value, and does not make
        // the row invalid.
        row["futureMember"] = Json::array({1, 2});
        VERIFY_STORED(store.db.importByData(document(Json::array({row}), Json::array())));
        const auto wallet = STORED(store.db.getCreateWalletByAddress(QStringLiteral("Nbare"))).first();
        // A row without an id gets one from the store.
        QVERIFY(wallet.id > 0);
        QCOMPARE(wallet.walletType, 0);   // an absent type counts as 1 in the file
        QCOMPARE(wallet.name, QStringLiteral(""));
    }

    void failureMidImportLeavesStoreUnchanged_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("second wallet") << QStringLiteral("wallet");
        QTest::newRow("group recount") << QStringLiteral("recount");
    }
    void failureMidImportLeavesStoreUnchanged()
    {
        QFETCH(QString, fault);
        TempStore store;
        putWalletInNewGroup(store.db, QStringLiteral("Default"), QStringLiteral("Nkeep"), 1);
        // Makes the insert of Nboom fail, or else updates of the group table, which the recount
        // needs. The first fault strikes between the wallets, the second after rows have been
        // added.
        if (fault == QLatin1String("wallet"))
            store.failInsertWhen(QStringLiteral("CreateWalletEntity"), QStringLiteral("walletAddress"), QStringLiteral("Nboom"));
        else
            store.failUpdates(QStringLiteral("WalletGroupEntity"));
        const QString before = exported(store.db);

        // Nfine and the new group Other come before the row that fails, so there is finished work
        // to undo: an equal export proves that all of it was rolled back.
        Json wallets = Json::array({walletRow(5, "Nfine", 2, "Other"), walletRow(6, "Nboom", 1, "Default")});
        const auto merged = store.db.importByData(document(wallets, Json::array({groupRow(2, "Other")})));
        QVERIFY(!merged);
        QCOMPARE(exported(store.db), before);
    }

    // A back-up's merge announces nothing; the same wallets merged from a
    // JSON wallet import are announced once, as its batch write is.
    void onlyTheJsonImportAnnouncesItsWallets()
    {
        TempStore store;
        NoticeCounter notices;
        const Json file = document(Json::array({walletRow(1, "Nfirst", 1, "G")}), Json::array({groupRow(1, "G")}));
        VERIFY_STORED(store.db.importByData(file));
        // Makes the zero below meaningful: a wallet was added, and still no notice was sent.
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), 1);
        QCOMPARE(notices.count, 0);

        // The other way in: readMerge checks a document and turns it into the merge that
        // mergeWalletsAndGroups stores. The result 1 stands for the one wallet added, and the
        // single notice comes from this call.
        const auto merge = BackupDocument::readMerge(
            document(Json::array({walletRow(2, "Nsecond", 1, "G")}), Json::array({groupRow(1, "G")})));
        QVERIFY(merge);
        QCOMPARE(STORED(store.db.mergeWalletsAndGroups(*merge)), 1);
        QCOMPARE(notices.count, 1);
    }
};

// Runs the slots under a QCoreApplication, without a GUI. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_DbBackup)
#include "tst_db_backup.moc"
