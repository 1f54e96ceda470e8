// The database frame: opening, file mode and layout, the record rules every
// collection shares, and failures before the database is open.

#include "collection_ops.h"
#include "store_fixture.h"

#include "store/record_json.h"
#include "store/sql_session.h"

#include <QDir>
#include <QFile>

// Every field but the id set to a value unlike its default; texts carry
// quotes and SQL so that only bound parameters can store them intact.
template<typename T>
void fillDistinct(T &record, int seed)
{
    // Counts the id field too, so a number depends on the field's place in the schema. With seed 1
    // the fourth field becomes 1004 as a qint64 or 4.25 as a floating-point number; with seed 2
    // the qint64 becomes 2004. Mixed-up columns of those types therefore show as wrong values.
    // Bools and floating-point fields do not change with the seed.
    int index = 0;
    for (const FieldSpec<T> &field : T::schema().fields) {
        ++index;
        if (qstrcmp(field.name, "id") == 0)
            continue;
        // The schema keeps each member pointer in a variant. The visit recovers its real type, and
        // V then selects the value to assign at compile time. Any type other than QString, qint64
        // and bool falls to the last branch, so it has to accept a double.
        std::visit([&](auto member) {
            using V = std::remove_cvref_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<V, QString>)
                record.*member = QStringLiteral("%1-%2 O'Brien \"x\"'); DROP TABLE \"%1\";-- ü").arg(field.name).arg(seed);
            else if constexpr (std::is_same_v<V, qint64>)
                record.*member = 1000 * seed + index;
            else if constexpr (std::is_same_v<V, bool>)
                record.*member = true;
            else
                record.*member = index + 0.25;
        }, field.member);
    }
}

// Comparing the dumped text checks all the fields it contains at once, and a failed QCOMPARE
// prints both records. It uses RecordJson and not the record's own toJson(), which for
// NodeVoteEntity leaves out the row id.
template<typename T>
QByteArray fullJson(const T &record)
{
    return QByteArray::fromStdString(RecordJson::toJson(record).dump());
}

// Turns a collection name known only at run time into a record type. The fold compares the name
// with each type's schema and calls check with the first match; the comma makes that arm true
// whatever check returns, so || stops there. The callable must be a lambda with one template
// parameter. A QVERIFY that fails inside it leaves only the lambda, but the failure is already
// recorded for the running test.
template<typename... Ts, typename Check>
void forCollection(const QString &name, Check &&check)
{
    const bool found = ((name == QLatin1String(Ts::schema().collection) ? (check.template operator()<Ts>(), true) : false)
                        || ...);
    QVERIFY2(found, qPrintable(name));
}

// Makes one data row per type. The collection name is both the row's tag, so a failure names the
// collection, and the value that forCollection later matches.
template<typename... Ts>
void addCollectionRows()
{
    QTest::addColumn<QString>("collection");
    ((QTest::newRow(Ts::schema().collection) << QString::fromLatin1(Ts::schema().collection)), ...);
}

// Each test works on a database of its own in a temporary folder. The tests of opening and layout
// prepare the folder or the file by hand, some through a bare SqlSession, and then watch what
// DBUtil::init makes of it. The collection tests run once per written collection: a data row gives
// the name, forCollection turns it into a type, fillDistinct fills the record in most of them,
// CollectionOps stores and reads it, and fullJson compares the two in most of them.
class tst_DbFrame : public QObject
{
    Q_OBJECT

private slots:
    // A second init on an open store reports success but ignores the new folder: the path stays
    // the same and no database file appears in the other place.
    void initTwiceOpensOnce()
    {
        TempStore store;
        const QString path = store.db.databasePath();
        QTemporaryDir other;
        VERIFY_STORED(store.db.init(other.path()));
        QCOMPARE(store.db.databasePath(), path);
        QVERIFY(!QFile::exists(other.filePath(DBUtil::databaseFileName())));
    }

    void initCreatesFolderAndOwnerOnlyFiles()
    {
        QTemporaryDir dir;
        // Two levels are missing here, so init has to create the parent as well as the folder
        // itself.
        const QString folder = dir.filePath(QStringLiteral("Documents/deeper"));
        DBUtil db;
        VERIFY_STORED(db.init(folder));
        QCOMPARE(db.databasePath(), folder + QLatin1Char('/') + DBUtil::databaseFileName());
        WalletGroupEntity group = makeGroup(QStringLiteral("g"));
        // The write makes sure the -wal file has content to protect by the time its mode is
        // checked. The database stays open meanwhile, because SQLite normally removes that file
        // when the last connection closes.
        VERIFY_STORED(db.putOneWalletGroupEntity(group));

        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        for (const QString &suffix : {QString(), QStringLiteral("-wal")}) {
            const QString file = db.databasePath() + suffix;
            QVERIFY2(QFile::exists(file), qPrintable(file));
            const auto permissions = QFile::permissions(file);
            QVERIFY2(permissions & QFileDevice::ReadOwner, qPrintable(file));
            // One group or other bit is enough to fail. The -wal file matters as much as the main
            // one, since it holds committed rows not yet copied over.
            QVERIFY2(!(permissions & others), qPrintable(file));
        }
        // The folders it made are the owner's alone too.
        for (const QString &made : {dir.filePath(QStringLiteral("Documents")), folder})
            QCOMPARE(QFile::permissions(made) & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | others),
                     QFileDevice::Permissions());
    }

    // The mode the user gave an existing file is never changed.
    void anExistingFileKeepsItsMode()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(DBUtil::databaseFileName());
        {
            // The block ends this DBUtil's life before the mode is changed, so the second init
            // meets a file that already exists.
            DBUtil db;
            VERIFY_STORED(db.init(dir.path()));
        }
        // This is mode 0640. The group read bit is one that a newly created database would not
        // have, so an init that reset the mode would be noticed.
        const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(path, shared));
        DBUtil db;
        VERIFY_STORED(db.init(dir.path()));
        // On Unix, Qt also reports what the current user may do, as separate User bits. They are
        // masked out because the expected value names only owner and group bits.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 shared);
    }

    // What the user reads names the file and says what to do; the file is
    // left as it was.
    void openingFailuresAreExplained_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("todo");
        QTest::newRow("read-only file") << "read-only" << "is read-only" << "chmod u+w";
        QTest::newRow("a folder in its place") << "folder" << "is a folder, not the wallet database"
                                               << "Move or rename that folder";
        QTest::newRow("not a database") << "garbage" << "cannot be used" << "move it elsewhere";
        QTest::newRow("a file where its folder belongs") << "blocked folder" << "cannot be created"
                                                         << "Make sure it is not a file";
    }

    void openingFailuresAreExplained()
    {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        QFETCH(QString, todo);
        QTemporaryDir dir;
        QString folder = dir.path();
        const QString path = dir.filePath(DBUtil::databaseFileName());
        QFile::Permissions modeBefore;
        if (kind == u"read-only") {
            {
                // The database is created normally first, so that the only thing wrong with it is
                // its mode.
                DBUtil db;
                VERIFY_STORED(db.init(folder));
            }
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
            modeBefore = QFile::permissions(path);
        } else if (kind == u"folder") {
            QVERIFY(QDir(folder).mkdir(DBUtil::databaseFileName()));
        } else if (kind == u"garbage") {
            // The QFile is closed when it leaves this branch, so the bytes are on disk before init
            // looks at them.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, 'x'));
        } else {
            // A plain file takes the name that is then passed to init as the folder, so no
            // directory can be made there.
            QFile file(dir.filePath(QStringLiteral("Documents")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            folder = file.fileName();
        }

        DBUtil db;
        const auto opened = db.init(folder);
        QVERIFY(!opened);
        const QString detail = opened.error().detail;
        // In the blocked folder case init never gets as far as a database file, so the message has
        // to name the folder; in the others it names the file.
        QVERIFY2(detail.contains(kind == u"blocked folder" ? folder : path), qPrintable(detail));
        QVERIFY2(detail.contains(says), qPrintable(detail));
        QVERIFY2(detail.contains(todo), qPrintable(detail));
        QVERIFY(!db.isOpen());
        // A refused open must not make the file writable by itself, nor leave a -wal file beside
        // it.
        if (kind == u"read-only") {
            QCOMPARE(QFile::permissions(path), modeBefore);
            QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
        }
    }

    void sessionUsesWalWithFullSync()
    {
        QTemporaryDir dir;
        SqlSession session;
        // A real file is needed: SQLite does not use WAL for an in-memory database and would
        // report another journal mode.
        session.open(dir.filePath(QStringLiteral("s.sqlite")));
        QCOMPARE(session.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        // In WAL mode, FULL syncs the log at each commit, so a committed write is meant to survive
        // a power loss too. With NORMAL the latest commits could be lost.
        QCOMPARE(session.scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);   // FULL
    }

    void recordsTheLayoutVersion()
    {
        TempStore store;
        // user_version is an integer in the database header that SQLite itself leaves to the
        // application, so the layout version can be read without any table.
        QCOMPARE(store.raw(QStringLiteral("PRAGMA user_version")).toInt(), DBUtil::schemaVersion());
    }

    // The tables are made by hand with only an id and one column, and user_version is not set, so
    // it stays 0. init then has to add the other columns without losing the row in each table.
    void olderLayoutGainsColumnsWithDefaults()
    {
        QTemporaryDir dir;
        {
            SqlSession session;
            session.open(dir.filePath(DBUtil::databaseFileName()));
            session.run(QStringLiteral("CREATE TABLE \"WalletGroupEntity\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                       "\"groupName\" TEXT NOT NULL DEFAULT '')"));
            session.run(QStringLiteral("INSERT INTO \"WalletGroupEntity\" (\"groupName\") VALUES ('old')"));
            session.run(QStringLiteral("CREATE TABLE \"CreateWalletEntity\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                       "\"walletAddress\" TEXT NOT NULL DEFAULT '')"));
            session.run(QStringLiteral("INSERT INTO \"CreateWalletEntity\" (\"walletAddress\") VALUES ('Nold')"));
        }
        DBUtil db;
        VERIFY_STORED(db.init(dir.path()));
        const auto groups = STORED(db.findAllWalletGroupEntity());
        QCOMPARE(groups.size(), 1);
        QCOMPARE(groups[0].groupName, QStringLiteral("old"));
        QCOMPARE(groups[0].walletCount, 0);
        QCOMPARE(groups[0].isDefault, false);
        QCOMPARE(groups[0].addTime, QString());
        const auto wallets = STORED(db.findAllCreateWalletEntity());
        QCOMPARE(wallets.size(), 1);
        // The added column must fill existing rows with 1, the same default a new record has, and
        // not with 0 as for the other numbers checked here.
        QCOMPARE(wallets[0].walletType, 1);
        QCOMPARE(wallets[0].totalAsset, 0.0);
    }

    // The table of kept mails as earlier releases made it, with one kept
    // record: once upgraded, the record still counts (a record of before
    // the network columns counts as the network in use) and a record of
    // today's layout is stored beside it.
    void olderTransRecordLayoutKeepsItsMails_data()
    {
        // The three rows run from the newest of these layouts to the oldest: with the network
        // name, without it, and without any of the mail columns. Each pairs a column list with a
        // record that uses only columns of that list.
        QTest::addColumn<QString>("columns");       // after the id, as that release made them
        QTest::addColumn<QVariantMap>("stored");    // the kept record, in those columns
        const QString text = QStringLiteral(" TEXT NOT NULL DEFAULT ''");
        const QString number = QStringLiteral(" INTEGER NOT NULL DEFAULT 0");
        // %1 becomes the text definition and %2 the number one, so "hash"%1 turns into "hash" TEXT
        // NOT NULL DEFAULT ''. tansType is written out because its default is 1.
        const QString plain = QStringLiteral("\"number\"%2, \"instanceName\"%1, \"instanceId\"%2, \"tokenName\"%1, "
                                             "\"tokenId\"%2, \"walletAddress\"%1, "
                                             "\"tansType\" INTEGER NOT NULL DEFAULT 1, \"hash\"%1, \"txTime\"%1")
                                      .arg(text, number);
        const QString mails = plain
                              + QStringLiteral(", \"mail\"%1, \"broadcastInstance\"%2, \"height\"%2, "
                                               "\"counterInstance\"%2, \"counterToken\"%2, \"subject\"%1, "
                                               "\"sentAtMs\"%2, \"fate\"%2, \"settledHeight\"%2")
                                        .arg(text, number);
        // The instance id, token id and wallet address are the ones the test later asks
        // findLiveTransRecords for; change them together.
        const QVariantMap transfer{{QStringLiteral("tansType"), 1},
                                   {QStringLiteral("instanceId"), 1},
                                   {QStringLiteral("tokenId"), 1},
                                   {QStringLiteral("walletAddress"), QStringLiteral("Nold")},
                                   {QStringLiteral("hash"), QStringLiteral("0xold")},
                                   {QStringLiteral("txTime"), QStringLiteral("01/01/2026 00:00:00")}};
        // fate is not set, so the stored row takes the column default 0, which must read back as
        // Open.
        QVariantMap mail = transfer;
        mail.insert({{QStringLiteral("mail"), QStringLiteral("{\"body\":\"...\"}")},
                     {QStringLiteral("broadcastInstance"), 1},
                     {QStringLiteral("height"), 7},
                     {QStringLiteral("counterInstance"), 1},
                     {QStringLiteral("counterToken"), 1},
                     {QStringLiteral("sentAtMs"), qint64(1700000000000)}});
        QVariantMap named = mail;
        named.insert(QStringLiteral("network"), QStringLiteral("Mainnet"));
        QTest::newRow("the network by its name") << mails + QStringLiteral(", \"network\"") + text << named;
        QTest::newRow("before the network") << mails << mail;
        QTest::newRow("before kept mails") << plain << transfer;
    }

    void olderTransRecordLayoutKeepsItsMails()
    {
        QFETCH(QString, columns);
        QFETCH(QVariantMap, stored);
        QTemporaryDir dir;
        {
            SqlSession session;
            session.open(dir.filePath(DBUtil::databaseFileName()));
            session.run(QStringLiteral("CREATE TABLE \"WalletTransRecordEntity\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, %1)")
                                .arg(columns));
            // keys() and values() of a QVariantMap both follow the key order, so the nth name
            // belongs to the nth bound value. One question mark is made per name; three names give
            // ?,?,?.
            QStringList names;
            for (const QString &name : stored.keys())
                names << QLatin1Char('"') + name + QLatin1Char('"');
            session.run(QStringLiteral("INSERT INTO \"WalletTransRecordEntity\" (%1) VALUES (%2)")
                                .arg(names.join(QLatin1Char(',')), QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                        stored.values());
        }
        DBUtil db;
        VERIFY_STORED(db.init(dir.path()));
        // The old record has to be found by the query for live records, not merely still be in the
        // table.
        const auto live = db.findLiveTransRecords(1, 1, QString(), QStringLiteral("Nold"));
        QVERIFY2(live.ok(), qPrintable(live.error().detail));
        QCOMPARE(live->size(), 1);
        const WalletTransRecordEntity &old = live->constFirst();
        QCOMPARE(old.hash, QStringLiteral("0xold"));
        // Where the old layout had no such column, value() gives an invalid QVariant. That
        // converts to an empty text or 0, which is what the upgraded row is expected to hold.
        QCOMPARE(old.mail, stored.value(QStringLiteral("mail")).toString());
        QCOMPARE(old.height, stored.value(QStringLiteral("height")).toLongLong());
        QCOMPARE(old.network, stored.value(QStringLiteral("network")).toString());
        QCOMPARE(old.networkId, qint64(0));
        QCOMPARE(old.takenSeen, qint64(0));
        QCOMPARE(old.fate, qint64(WalletTransRecordEntity::Open));

        // A copy of the old record with a fresh id, so the put adds a second row and leaves the
        // first in place. The new hash lets the read below find exactly this one.
        WalletTransRecordEntity kept = old;
        kept.id = kAutoIncrementId;
        kept.hash = QStringLiteral("0xnew");
        kept.height = 8;
        kept.network = QStringLiteral("Mainnet");
        kept.networkId = 3;
        kept.takenSeen = 1;
        const auto put = db.putOneTransRecordEntity(kept);
        QVERIFY2(put.ok(), qPrintable(put.error().detail));
        const auto back = db.findTransRecordByHash(QStringLiteral("0xnew"));
        QVERIFY2(back.ok(), qPrintable(back.error().detail));
        QVERIFY(back->has_value());
        // The first star opens the result, the second the optional inside it. ok() and has_value()
        // are both checked before, since a lookup can succeed and still find nothing.
        QCOMPARE(fullJson(**back), fullJson(kept));
        QCOMPARE((*back)->networkId, qint64(3));
        QCOMPARE((*back)->takenSeen, qint64(1));
    }

    void newerLayoutIsRefusedAndLeftAlone()
    {
        QTemporaryDir dir;
        {
            SqlSession session;
            session.open(dir.filePath(DBUtil::databaseFileName()));
            // 99 only has to be above DBUtil::schemaVersion(); the test stops working if the
            // layout version ever reaches it. Setting it also makes SQLite write the file's
            // header.
            session.run(QStringLiteral("PRAGMA user_version = 99"));
        }
        DBUtil db;
        const auto opened = db.init(dir.path());
        QVERIFY(!opened);
        QVERIFY(opened.error().detail.contains(QStringLiteral("newer")));
        QVERIFY(!db.isOpen());
        // The file is read back through a bare SqlSession because DBUtil refuses to open it.
        SqlSession session;
        session.open(dir.filePath(DBUtil::databaseFileName()));
        QCOMPARE(session.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 99);
        // No table at all may exist, so the version has to be checked before init creates
        // anything.
        QCOMPARE(session.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'")).toInt(), 0);
    }

    void fileThatIsNotADatabaseIsLeftAlone()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(DBUtil::databaseFileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray garbage(8192, 'x');
        file.write(garbage);
        // Closing writes out the buffered bytes before init reads the file, and lets the same
        // QFile be opened again for reading below.
        file.close();
        DBUtil db;
        const auto opened = db.init(dir.path());
        QVERIFY(!opened);
        QVERIFY(!opened.error().detail.isEmpty());
        QVERIFY(!db.isOpen());
        // After a refused init a read fails; it does not pass for an empty wallet list.
        QVERIFY(!db.findAllCreateWalletEntity());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: neither a SQLite header nor a fresh database may have replaced
        // the content.
        QCOMPARE(file.readAll(), garbage);
    }

    // Without an open database, reads, writes and deletes alike must return a failed result, so a
    // caller cannot take a closed store for an empty one or believe that a write was kept.
    void everythingFailsBeforeInit()
    {
        DBUtil db;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("N1"));
        // The list holds one vote so that the call has something to write.
        QList<NodeVoteEntity> votes{NodeVoteEntity{}};
        QVERIFY(!db.findAllCreateWalletEntity());
        QVERIFY(!db.getGroupExitByName(QStringLiteral("x")));
        QVERIFY(!db.findAllInstanceList());
        QVERIFY(!db.getSearchHistoryList());
        QVERIFY(!db.exportToFile());
        QVERIFY(!db.putOneCreateWalletEntity(wallet));
        // The failed put leaves the id unassigned, so the same record can still be stored as new
        // later.
        QCOMPARE(wallet.id, kAutoIncrementId);
        QVERIFY(!db.putAllNodeVoteInfo(votes));
        QVERIFY(!db.batchUpdateIsSelected());
        QVERIFY(!db.updateGroupWalletCountById(1));
        QVERIFY(!db.updateWalletNoPwdById(BiometricEntity{}, 1, false));

        QVERIFY(!db.deleteWalletById(1));
        QVERIFY(!db.deleteGroupAll());
        QVERIFY(!db.deleteInstanceAll());
        QVERIFY(!db.deleteNodeById(1));
        QVERIFY(!db.deleteNodeVoteInfoAll());
        QVERIFY(!db.deleteFullNodeIndexById(1));
        QVERIFY(!db.deleteWalletAddressById(1));
        QVERIFY(!db.deleteAllSearchHistory());
        QVERIFY(!db.deleteEcologyDappFavByDappId(1));
    }

    // Storing a new record: a positive id, written back; every field as given.
    void newRecordGetsIdWrittenBack_data() { addCollectionRows<CORVID_WRITTEN_COLLECTIONS>(); }
    void newRecordGetsIdWrittenBack()
    {
        QFETCH(QString, collection);
        forCollection<CORVID_WRITTEN_COLLECTIONS>(collection, [&]<typename T>() {
            TempStore store;
            T record;
            QCOMPARE(record.id, kAutoIncrementId);
            // fillDistinct skips the id, so the put still sees kAutoIncrementId and the store has
            // to choose a number.
            fillDistinct(record, 1);
            QVERIFY(CollectionOps<T>::put(store.db, record));
            QVERIFY(record.id > 0);
            const QList<T> rows = CollectionOps<T>::all(store.db, record);
            QCOMPARE(rows.size(), 1);
            // The record was changed by the put, so it is compared as it stands afterwards, with
            // its new id, against the row read back.
            QCOMPARE(fullJson(rows[0]), fullJson(record));
        });
    }

    // Storing the same record again replaces its row.
    void storingAgainReplaces_data() { addCollectionRows<CORVID_WRITTEN_COLLECTIONS>(); }
    void storingAgainReplaces()
    {
        QFETCH(QString, collection);
        forCollection<CORVID_WRITTEN_COLLECTIONS>(collection, [&]<typename T>() {
            TempStore store;
            T record;
            fillDistinct(record, 1);
            QVERIFY(CollectionOps<T>::put(store.db, record));
            const qint64 id = record.id;
            // The copy is taken after the first put and so carries the assigned id. fillDistinct
            // keeps that id and changes the other texts and integers with seed 2.
            T changed = record;
            fillDistinct(changed, 2);
            QVERIFY(CollectionOps<T>::put(store.db, changed));
            QCOMPARE(changed.id, id);
            const QList<T> rows = CollectionOps<T>::all(store.db, changed);
            // One row shows that the second put did not insert another; the comparison below shows
            // that the row holds the new values and not those of seed 1.
            QCOMPARE(rows.size(), 1);
            QCOMPARE(fullJson(rows[0]), fullJson(changed));
        });
    }

    // An explicit id is kept; later new rows are numbered above it.
    void explicitIdIsKept_data() { addCollectionRows<CORVID_WRITTEN_COLLECTIONS>(); }
    void explicitIdIsKept()
    {
        QFETCH(QString, collection);
        forCollection<CORVID_WRITTEN_COLLECTIONS>(collection, [&]<typename T>() {
            TempStore store;
            T record;
            fillDistinct(record, 1);
            // With an id already set, the put must use it and not number the record itself. The
            // next new row then gets 4243, one above the highest id so far.
            record.id = 4242;
            QVERIFY(CollectionOps<T>::put(store.db, record));
            QCOMPARE(record.id, 4242);
            // Only the id differs between the two records, so equal content must not make the
            // second put replace the first row.
            T next = record;
            next.id = kAutoIncrementId;
            QVERIFY(CollectionOps<T>::put(store.db, next));
            QCOMPARE(next.id, 4243);
            const QList<T> rows = CollectionOps<T>::all(store.db, record);
            QCOMPARE(rows.size(), 2);
        });
    }

    // A record left at its defaults reads back at its defaults: texts are
    // never NULL, the wallet type and transfer kind are 1.
    void defaultsReadBack_data() { addCollectionRows<CORVID_WRITTEN_COLLECTIONS>(); }
    void defaultsReadBack()
    {
        QFETCH(QString, collection);
        forCollection<CORVID_WRITTEN_COLLECTIONS>(collection, [&]<typename T>() {
            TempStore store;
            // fillDistinct is left out on purpose here: what is stored comes from the record's own
            // initial values, and the row must give back the same ones.
            T record;
            QVERIFY(CollectionOps<T>::put(store.db, record));
            const QList<T> rows = CollectionOps<T>::all(store.db, record);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(fullJson(rows[0]), fullJson(record));
        });
    }

    void recordDefaults()
    {
        QCOMPARE(CreateWalletEntity().walletType, 1);
        QCOMPARE(WalletTransRecordEntity().tansType, 1);
        // The texts are compared as they are dumped, so key order and number format count as well
        // as the values. The long negative id is the lowest qint64, which a record carries until
        // it is stored.
        QCOMPARE(QByteArray::fromStdString(WalletGroupEntity().toJson().dump()),
                 QByteArray(R"({"id":-9223372036854775808,"groupName":"","addTime":"","walletCount":0,"isDefault":false})"));
        // The vote cache's JSON carries no row id.
        QCOMPARE(QByteArray::fromStdString(NodeVoteEntity().toJson().dump()),
                 QByteArray(R"({"type":0,"time":"","maxVoteAmount":"","candidateAddress":"","pledgeAmount":0,"voteAmount":0})"));
    }

    void walletJsonKeysInOrder()
    {
        QStringList keys;
        // ordered_json keeps keys in the order they were added. Plain nlohmann::json sorts them by
        // name, and the order checked below would be lost.
        const nlohmann::ordered_json json = CreateWalletEntity().toJson();
        for (const auto &item : json.items())
            keys << QString::fromStdString(item.key());
        QCOMPARE(keys.join(QLatin1Char(',')),
                 QStringLiteral("id,name,walletAddress,walletType,remark,addTime,updateTime,isMainWallet,isByKey,"
                                "isBackUp,isNoPwd,minerAddress,keySalt,groupId,groupName,totalAsset,totalPrice,"
                                "isSelect,walletPwd,mnemonic,privateKey,publicKey,biometricEncrypt,biometricIV,"
                                "appAddress,gid"));
    }

    void filterValuesAreNeverSql()
    {
        TempStore store;
        CreateWalletEntity wallet = makeWallet(QStringLiteral("Nabc"));
        QVERIFY(store.db.putOneCreateWalletEntity(wallet));
        // Pasted into the SQL text, this value would turn the filter into a condition true for
        // every row. Bound as a parameter it is only an address that no wallet has, so 0 rows come
        // back.
        QCOMPARE(STORED(store.db.getCreateWalletByAddress(QStringLiteral("x' OR '1'='1"))).size(), 0);
        QCOMPARE(STORED(store.db.getCreateWalletByAddress(QStringLiteral("Nabc\"; DELETE FROM \"CreateWalletEntity\";--"))).size(), 0);
        // The wallet is still there, so the DELETE inside the second value was not run either.
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), 1);
    }

    // Finding nothing is a success with an empty list, which callers can tell apart from a failed
    // read such as one before init.
    void queryMatchingNothingIsEmpty()
    {
        TempStore store;
        auto rows = store.db.getCreateWalletById(77);
        QVERIFY(rows.ok());
        QVERIFY(rows->isEmpty());
    }

    void failedWriteLeavesNothing()
    {
        TempStore store;
        // Makes the insert of the address Nbad fail. N1 comes first in the list, so its row has to
        // be undone when the second one fails.
        store.failInsertWhen(QStringLiteral("CreateWalletEntity"), QStringLiteral("walletAddress"), QStringLiteral("Nbad"));
        QList<CreateWalletEntity> wallets{makeWallet(QStringLiteral("N1")), makeWallet(QStringLiteral("Nbad"))};
        // Created before the write so that it would count a notice sent during it. A write that is
        // rolled back must announce nothing.
        NoticeCounter notices;
        const auto ids = store.db.batchPutAllWalletEntity(wallets);
        QVERIFY(!ids);
        QVERIFY(ids.error().detail.contains(QStringLiteral("injected failure")));
        // The first wallet must not keep an id from its undone insert, or the caller would hold
        // the number of a row that does not exist.
        QCOMPARE(wallets[0].id, kAutoIncrementId);   // nothing written back
        QCOMPARE(notices.count, 0);
        QCOMPARE(STORED(store.db.findAllCreateWalletEntity()).size(), 0);
        // The store stays usable after the rollback.
        CreateWalletEntity good = makeWallet(QStringLiteral("N2"));
        QVERIFY(store.db.putOneCreateWalletEntity(good));
    }
};

QTEST_GUILESS_MAIN(tst_DbFrame)
#include "tst_db_frame.moc"
