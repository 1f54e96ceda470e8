#include "transfer/pending_polling.h"

#include <QSignalSpy>
#include <QTest>

#include <deque>

// Polling a sent transfer on a fake clock: lookups and 2-s delays are
// answered by the test.
class tst_PendingPolling : public QObject
{
    Q_OBJECT

    struct Harness
    {
        qint64 now = 0;
        QStringList looked;
        std::deque<PendingPolling::Found> lookups;
        std::deque<std::function<void()>> due;
        PendingPolling polling{[this](const QString &hash, PendingPolling::Found found) {
                                   looked << hash;
                                   lookups.push_back(std::move(found));
                               },
                               [this](int delay, std::function<void()> fn) {
                                   QCOMPARE(delay, PendingPolling::kPollDelayMs);
                                   due.push_back(std::move(fn));
                               },
                               [this] { return now; }};

        void answer(std::optional<qint64> status)
        {
            auto found = std::move(lookups.front());
            lookups.pop_front();
            if (status)
                found(GetTxListContent::fromFields({.status = *status, .hash = QStringLiteral("0x1")}));
            else
                found(std::nullopt);
        }
        void wait()
        {
            now += PendingPolling::kPollDelayMs;
            auto fn = std::move(due.front());
            due.pop_front();
            fn();
        }
    };

private slots:
    void settlesAfterPendingAndFailedLookups()
    {
        Harness h;
        QSignalSpy settled(&h.polling, &PendingPolling::settled);
        h.polling.start(QStringLiteral("0x1"));
        h.answer(std::nullopt);   // not known yet: keeps going
        h.wait();
        h.answer(0);
        h.wait();
        h.answer(1);
        QCOMPARE(h.looked.size(), 3);
        QCOMPARE(settled.size(), 1);
        QVERIFY(!h.polling.isWatching());
        QVERIFY(h.due.empty());
    }

    void givesUpAfterSixtySeconds()
    {
        Harness h;
        QSignalSpy gaveUp(&h.polling, &PendingPolling::gaveUp);
        h.polling.start(QStringLiteral("0x1"));
        while (gaveUp.isEmpty()) {
            h.answer(std::nullopt);
            h.wait();
        }
        QCOMPARE(h.now, PendingPolling::kGiveUpMs);
        QCOMPARE(h.looked.size(), 30);
        QVERIFY(h.lookups.empty() && h.due.empty());
    }

    void aNewStartEndsTheEarlierOne()
    {
        Harness h;
        QSignalSpy settled(&h.polling, &PendingPolling::settled);
        QSignalSpy gaveUp(&h.polling, &PendingPolling::gaveUp);
        h.polling.start(QStringLiteral("0xold"));
        h.now = 50000;
        h.polling.start(QStringLiteral("0xnew"));
        h.answer(1);   // the old lookup answering late is ignored
        QCOMPARE(settled.size(), 0);
        h.answer(0);
        h.wait();
        // The new watch has its own 60 s.
        QCOMPARE(gaveUp.size(), 0);
        QCOMPARE(h.looked, QStringList({"0xold", "0xnew", "0xnew"}));
    }

    void stopSilencesWhatIsUnderWay()
    {
        Harness h;
        QSignalSpy settled(&h.polling, &PendingPolling::settled);
        h.polling.start(QStringLiteral("0x1"));
        h.answer(0);
        h.polling.stop();
        h.wait();
        QVERIFY(h.lookups.empty());
        QCOMPARE(settled.size(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_PendingPolling)
#include "tst_pending_polling.moc"
