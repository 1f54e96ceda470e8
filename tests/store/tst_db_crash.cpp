// A writer killed in the middle of a many-row write leaves a database that
// opens and holds each write whole or not at all.

#include "store_fixture.h"

#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

// Starts a separate writer program that stores batches of kRows wallets, kills it at a random
// moment, then opens the same database and counts the rows of each batch. The writer's standard
// output tells which batches it had begun and committed, and that is compared with what the file
// holds. The rounds share one folder, so each round also checks again the batches left by earlier
// rounds.
class tst_DbCrash : public QObject
{
    Q_OBJECT

    static constexpr int kRows = 3000;

    // Both are batch numbers, not counts. A lastBegun above lastCommitted means a batch was
    // announced but its commit was not reported; 0 means no such line was seen.
    struct Progress
    {
        int lastBegun = 0;
        int lastCommitted = 0;
    };

    static Progress readProgress(const QByteArray &output)
    {
        Progress progress;
        for (const QByteArray &line : output.split('\n')) {
            // Lines without exactly two words, such as "ready" alone, are skipped. Later lines
            // overwrite earlier ones, so the last batch reported wins.
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() != 2)
                continue;
            if (words[0] == "begin")
                progress.lastBegun = words[1].toInt();
            else if (words[0] == "committed")
                progress.lastCommitted = words[1].toInt();
        }
        return progress;
    }

private slots:
    void killedWriterLeavesWholeWrites()
    {
        QTemporaryDir dir;
        int killedMidWrite = 0;
        for (int round = 0; round < 6; ++round) {
            // Round 2 starts at batch 2001, so rounds do not reuse a batch name as long as each
            // writes at most 1000 batches.
            const int firstBatch = round * 1000 + 1;
            QProcess writer;
            writer.start(QStringLiteral(CRASH_WRITER),
                         {dir.path(), QString::number(kRows), QString::number(firstBatch)});
            QVERIFY(writer.waitForStarted());
            QByteArray output;
            while (!output.contains("ready")) {
                QVERIFY2(writer.waitForReadyRead(10000), "writer did not open the store");
                // The text is kept, since the chunk holding "ready" may already hold the first
                // "begin" lines.
                output += writer.readAllStandardOutput();
            }
            // bounded(260) gives 0 to 259, so the writer runs for 40 to 299 ms more.
            QThread::msleep(40 + QRandomGenerator::global()->bounded(260));
            writer.kill();   // SIGKILL: no clean-up of any kind
            QVERIFY(writer.waitForFinished());
            // Lines printed just before the kill may still be in the pipe; without them
            // lastCommitted could be too low.
            output += writer.readAllStandardOutput();
            const Progress progress = readProgress(output);
            // A kill after the commit but before its report also counts as inside a write. That
            // batch is then present in full, which the row check accepts.
            const bool midWrite = progress.lastBegun > progress.lastCommitted;
            killedMidWrite += midWrite ? 1 : 0;
            qInfo("round %d: %d writes committed, killed %s", round, progress.lastCommitted - firstBatch + 1,
                  midWrite ? "inside a write" : "between writes");

            const QString file = dir.filePath(DBUtil::databaseFileName());
            QCOMPARE(rawQuery(file, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
            DBUtil db;
            VERIFY_STORED(db.init(dir.path()));
            QMap<QString, int> rowsPerBatch;
            for (const auto &wallet : STORED(db.findAllCreateWalletEntity()))
                ++rowsPerBatch[wallet.groupName];
            // A batch rolled back whole has no entry in the map and passes here; one with only
            // some of its rows fails.
            for (auto it = rowsPerBatch.cbegin(); it != rowsPerBatch.cend(); ++it)
                QVERIFY2(it.value() == kRows, qPrintable(QStringLiteral("%1 holds %2 rows").arg(it.key()).arg(it.value())));
            // Only batches reported as committed must be there. If this round reported none,
            // lastCommitted is 0 and the loop does not run.
            for (int batch = firstBatch; batch <= progress.lastCommitted; ++batch)
                QVERIFY2(rowsPerBatch.contains(QStringLiteral("batch-%1").arg(batch)), "a committed write was lost");
            db.close();
        }
        // The moment of each kill is random, so a single round may miss. Without one hit the test
        // would have shown nothing about interrupted writes.
        QVERIFY2(killedMidWrite > 0, "no round killed the writer inside a write");
    }
};

QTEST_GUILESS_MAIN(tst_DbCrash)
#include "tst_db_crash.moc"
