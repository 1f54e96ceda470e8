// What the wallet reads off a LevelDB folder of the browser's engine (local
// storage keeps one): the latest record of each key, whether the log or a
// table holds it, a batch in pieces across the log's blocks, table blocks
// as they are or packed; what is cut short or is no LevelDB at all counts
// for nothing and harms nothing.

#include "level_db_files.h"
#include "pages/ecology/level_db_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace LevelDbFiles;

class tst_LevelDbFolder : public QObject
{
    Q_OBJECT

private slots:
    void readsTheLatestOfEachKey_data()
    {
        QTest::addColumn<QVariantMap>("files");   // name -> contents
        QTest::addColumn<QVariantMap>("kept");    // key -> the size of its value

        const QByteArray big(40000, 'v');   // more than a block
        QTest::newRow("a log: put, written over, deleted")
            << QVariantMap{{u"000003.log"_s, log({batch(1, {{"a", "one"}, {"b", "two!!"}}),
                                                  batch(3, {{"a", "seven!!"}, {"b", {}, true}})})}}
            << QVariantMap{{u"a"_s, 7}};
        const QByteArray bigger(70000, 'w');   // first, middle and last pieces
        QTest::newRow("batches in pieces across the log's blocks")
            << QVariantMap{{u"000003.log"_s, log({batch(1, {{"a", "one"}}), batch(2, {{"big", big}}),
                                                  batch(3, {{"bigger", bigger}})})}}
            << QVariantMap{{u"a"_s, 3}, {u"big"_s, big.size()}, {u"bigger"_s, bigger.size()}};
        const QByteArray whole = log({batch(1, {{"a", "one"}}), batch(2, {{"b", "two"}})});
        QTest::newRow("a log cut short") << QVariantMap{{u"000003.log"_s, whole.chopped(2)}}
                                         << QVariantMap{{u"a"_s, 3}};
        QTest::newRow("zeros after the records")
            << QVariantMap{{u"000003.log"_s, whole + QByteArray(100, '\0')}}
            << QVariantMap{{u"a"_s, 3}, {u"b"_s, 3}};
        for (const bool packedBlocks : {false, true}) {
            const QByteArray older = table({{1, {{"a", "one"}, {"b", big}}}, {3, {{"c", "three"}}}}, packedBlocks);
            const QByteArray newer = table({{10, {{"b", "bb"}}}}, packedBlocks);
            QTest::addRow("tables and a log, blocks %s", packedBlocks ? "packed" : "as they are")
                << QVariantMap{{u"000005.ldb"_s, older}, {u"000007.ldb"_s, newer},
                               {u"000008.log"_s, log({batch(5, {{"a", {}, true}, {"c", "3"}})})}}
                << QVariantMap{{u"b"_s, 2}, {u"c"_s, 1}};
        }
        QTest::newRow("a table cut short")
            << QVariantMap{{u"000005.sst"_s, table({{1, {{"a", "one"}}}}, true).chopped(1)}} << QVariantMap();
        QByteArray badBlock = table({{1, {{"a", big}}}}, true);
        badBlock[3] = char(0xfc);   // a literal longer than the block
        QTest::newRow("a packed block that does not inflate") << QVariantMap{{u"000005.ldb"_s, badBlock}}
                                                              << QVariantMap();
        // Damaged packed blocks: snappy's reading of them finds each.
        const auto literal = [](QByteArrayView bytes) {
            return QByteArray(1, char((bytes.size() - 1) << 2)) + bytes.toByteArray();
        };
        QTest::newRow("a packed block claiming a terabyte")
            << QVariantMap{{u"000005.ldb"_s, table({{1, {{"a", "one"}}}}, true, [](const QByteArray &raw) {
                   return varint(quint64(1) << 40) + packed(raw).mid(varint(quint64(raw.size())).size());
               })}}
            << QVariantMap();
        QTest::newRow("a copy from before the block's start")
            << QVariantMap{{u"000005.ldb"_s, table({{1, {{"a", "12345678"}}}}, true, [&](const QByteArray &raw) {
                   // The value's eight bytes copied from 64 bytes before the block.
                   const qsizetype value = raw.indexOf("12345678");
                   return varint(quint64(raw.size())) + literal(raw.first(value)) + char((8 - 1) << 2 | 2)
                       + fixed<quint16>(quint16(value + 64)) + literal(raw.sliced(value + 8));
               })}}
            << QVariantMap();
        QTest::newRow("a packed block that claims more than it holds")
            << QVariantMap{{u"000005.ldb"_s, table({{1, {{"a", "one"}}}}, true, [](const QByteArray &raw) {
                   return varint(quint64(raw.size()) + 1) + packed(raw).mid(varint(quint64(raw.size())).size());
               })}}
            << QVariantMap();
        // An index naming a data block whose packing byte and checksum would
        // lie past the file's end: the block runs to the table's last byte.
        QByteArray data = block({{internalKey({"a", "one"}, 1), "one"}});
        data += char(0) + fixed<quint32>(0);
        QByteArray runsToTheEnd;
        for (quint64 claimed = 1; claimed < 16384; ++claimed) {
            runsToTheEnd = withIndex(data, {{internalKey({"a", "one"}, 1), varint(0) + varint(claimed)}});
            if (quint64(runsToTheEnd.size()) == claimed)
                break;
        }
        QTest::newRow("a block running to the table's last byte")
            << QVariantMap{{u"000005.ldb"_s, runsToTheEnd}} << QVariantMap();
        QByteArray noise(70000, Qt::Uninitialized);
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("no LevelDB at all")
            << QVariantMap{{u"000003.log"_s, noise}, {u"000004.ldb"_s, noise}, {u"LOCK"_s, noise}} << QVariantMap();
    }
    void readsTheLatestOfEachKey()
    {
        QFETCH(QVariantMap, files);
        QFETCH(QVariantMap, kept);
        QTemporaryDir folder;
        for (auto file = files.cbegin(); file != files.cend(); ++file) {
            QFile written(QDir(folder.path()).filePath(file.key()));
            QVERIFY(written.open(QIODevice::WriteOnly) && written.write(file->toByteArray()) == file->toByteArray().size());
        }
        QVariantMap read;
        const QHash<QByteArray, qint64> live = LevelDbFolder::sizes(folder.path());
        for (auto item = live.cbegin(); item != live.cend(); ++item)
            read.insert(QString::fromLatin1(item.key()), item.value());
        QCOMPARE(read, kept);
    }

    // A table whose index names one packed block 20,000 times (a
    // sound table names each block once, in order): the block is read once,
    // so the folder costs what its files hold, not a square of it.
    void aBlockNamedOverAndOverIsReadOnce()
    {
        const QByteArray value(512 * 1024, 'v');
        const QByteArray contents = packed(block({{internalKey({"a", value}, 1), value}}));
        const QByteArray handle = varint(0) + varint(quint64(contents.size()));
        QList<QPair<QByteArray, QByteArray>> index(20000, {internalKey({"a", {}}, 1), handle});
        const QByteArray crafted = withIndex(contents + char(1) + fixed<quint32>(0), index);
        QTemporaryDir folder;
        QFile written(QDir(folder.path()).filePath(u"000005.ldb"_s));
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write(crafted) == crafted.size());
        written.close();

        QElapsedTimer reading;
        reading.start();
        const QHash<QByteArray, qint64> live = LevelDbFolder::sizes(folder.path());
        // Read once, this takes milliseconds; block by block, seconds.
        QVERIFY2(reading.elapsed() < 2000, qPrintable(u"%1 ms"_s.arg(reading.elapsed())));
        QCOMPARE(live, (QHash<QByteArray, qint64>{{"a", value.size()}}));
    }
};

QTEST_GUILESS_MAIN(tst_LevelDbFolder)
#include "tst_level_db_folder.moc"
