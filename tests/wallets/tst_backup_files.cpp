/*
 * Checks the naming, writing, reading and key rule of back-up files on a real file system. The
 * tests share one temporary folder that stands in for the user's profile, so initTestCase has to
 * set it up before any path is asked for. Writing reports through a string that is empty on
 * success, reading through an optional and an error text. The failure tests make the file system
 * itself refuse, with a size limit or a file in a folder's place.
 */
#include "wallets/backup_files.h"

#include "support/file_size_limit.h"

#include <QtTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Where back-up files go and how they are written and read.
class tst_BackupFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_profile;

    // Gives a path inside the temporary profile, which QTemporaryDir removes with its content when
    // the test object goes.
    QString pathIn(const QString &name) const { return m_profile.filePath(name); }

private slots:
    // Qt Test runs this before the other tests, and a failure here skips them all, so none of them
    // runs without the temporary profile.
    void initTestCase()
    {
        QVERIFY(m_profile.isValid());
        // The back-up folder is expected under this profile, so the variable has to be set before
        // folder() or pathFor() is called.
        qputenv("USERPROFILE", m_profile.path().toLocal8Bit());
    }

    // Local time to the millisecond, then the microseconds when there are
    // any: two files in the same millisecond get two names.
    void timeDigits_data()
    {
        QTest::addColumn<int>("microseconds");
        QTest::addColumn<QString>("digits");
        QTest::newRow("whole milliseconds: 17 digits") << 0 << "20260102030405067";
        // 250 microseconds are appended to the 17 digits as three more; the row after this one
        // shows 5 filled up to 005, which keeps the length at 20.
        QTest::newRow("microseconds: 20 digits") << 250 << "20260102030405067250";
        QTest::newRow("a few microseconds") << 5 << "20260102030405067005";
    }

    void timeDigits()
    {
        QFETCH(int, microseconds);
        QFETCH(QString, digits);
        const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5, 67), Qt::LocalTime);
        // The function takes microseconds since the epoch, hence milliseconds x 1000 plus the
        // rest. The time is built as local time because the digits are local too, so the test
        // holds in any time zone.
        QCOMPARE(BackupFiles::timeDigits(time.toMSecsSinceEpoch() * 1000 + microseconds), digits);
    }

    void namesOfFiles()
    {
        const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5, 67), Qt::LocalTime);
        QCOMPARE(BackupFiles::folder(), pathIn(u"Desktop/Corvid/Backups"_s));
        QCOMPARE(BackupFiles::pathFor(u"corvid-v2-export-"_s, time.toMSecsSinceEpoch() * 1000, u".json"_s),
                 pathIn(u"Desktop/Corvid/Backups/corvid-v2-export-20260102030405067.json"_s));
        // Only the last part of a path is shown; a bare name comes back as it is.
        QCOMPARE(BackupFiles::shownName(u"/a/b/backup.tov"_s), u"backup.tov"_s);
        QCOMPARE(BackupFiles::shownName(u"backup.tov"_s), u"backup.tov"_s);
    }

    // Owner-only from the first byte: the folder made 0700, the file 0600.
    void writtenForTheOwnerOnly()
    {
        const QString path = pathIn(u"Desktop/Corvid/Backups/owner.json"_s);
        // An empty string means the write succeeded. The folders above the file need not exist,
        // writing makes them.
        QCOMPARE(BackupFiles::writeAtomically(path, "secret"), QString());
        // The mask drops Qt's Owner flags and leaves User, Group and Other, so any right given to
        // the group or to others would fail the comparison.
        QCOMPARE(QFile(path).permissions() & 0x0FFF, QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(QFile(QFileInfo(path).absolutePath()).permissions() & 0x0FFF,
                 QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("secret"));
    }

    // A write the file system refuses half-way, as a full disk would (a
    // file-size limit binds the superuser too): the earlier file stays whole
    // and no temporary file is left.
    void partialWriteLeavesTheOldFile()
    {
        const QString path = pathIn(u"partial/kept.json"_s);
        QCOMPARE(BackupFiles::writeAtomically(path, "first"), QString());
        {
            // 64 x 1024 = 65536 bytes against a limit of 1024, so the write has to break off
            // part-way. The inner block keeps the limit to this one write.
            FileSizeLimit limit(1024);
            QVERIFY(limit.ok());
            QVERIFY(!BackupFiles::writeAtomically(path, QByteArray(64 * 1024, 's')).isEmpty());
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("first"));
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{u"kept.json"_s});
    }

    void folderCannotBeMade()
    {
        // A plain file stands where a folder is needed, so the folders below it cannot be made,
        // whoever runs the test.
        QFile blocker(pathIn(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!BackupFiles::writeAtomically(pathIn(u"blocker/inside/file.json"_s), "x").isEmpty());
    }

    void readAtMost_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("read");
        QTest::newRow("under the limit") << QByteArray("12345") << qint64(6) << true;
        // The limit is included: 6 bytes with a limit of 6 are read, 7 are not, and no shortened
        // content is returned.
        QTest::newRow("at the limit") << QByteArray("123456") << qint64(6) << true;
        QTest::newRow("over the limit") << QByteArray("1234567") << qint64(6) << false;
        // An empty file is read as an empty array, which is a value; only a failure gives no
        // value.
        QTest::newRow("empty") << QByteArray() << qint64(6) << true;
    }

    void readAtMost()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, limit);
        QFETCH(bool, read);
        const QString path = pathIn(u"read.bin"_s);
        QFile file(path);
        // All rows use the same file, so it is truncated to keep a longer earlier content out of
        // the next row.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(content), content.size());
        // Closing flushes the buffer; the bytes have to be on disk before the path is opened a
        // second time.
        file.close();
        QString error;
        const std::optional<QByteArray> bytes = BackupFiles::readAtMost(path, limit, &error);
        QCOMPARE(bytes.has_value(), read);
        // The error text is set exactly when there are no bytes.
        QCOMPARE(error.isEmpty(), read);
        if (read)
            QCOMPARE(*bytes, content);
    }

    void missingFileIsNotRead()
    {
        QString error;
        QVERIFY(!BackupFiles::readAtMost(pathIn(u"missing.tov"_s), 10, &error));
        QVERIFY(!error.isEmpty());
    }

    // The wallet password rule, in ASCII, so every installation keys a
    // back-up the same way.
    void usableKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("usable");
        // Each refused row breaks one rule only: this one has a capital, small letters and digits
        // but is one short of 8.
        QTest::newRow("7 characters") << u"Abcde12"_s << false;
        QTest::newRow("no digit") << u"Abcdefgh"_s << false;
        QTest::newRow("no small letter") << u"ABCDEFG1"_s << false;
        QTest::newRow("no capital") << u"abcdefg1"_s << false;
        // Nine characters with a capital, small letters and a digit, so the accented letter alone
        // makes it unusable.
        QTest::newRow("not ASCII") << u"Abcdefg1é"_s << false;
        QTest::newRow("8") << u"Abcdefg1"_s << true;
        // 18 letters and 2 digits: 20 characters are the longest accepted, 21 are refused below.
        QTest::newRow("20") << u"Abcdefghijklmnopqr12"_s << true;
        QTest::newRow("21") << u"Abcdefghijklmnopqr123"_s << false;
    }

    void usableKey()
    {
        QFETCH(QString, key);
        QFETCH(bool, usable);
        QCOMPARE(BackupFiles::isUsableKey(key), usable);
    }
};

QTEST_GUILESS_MAIN(tst_BackupFiles)

#include "tst_backup_files.moc"
