// Screens closed while their call is out: held by a slow answer of the local
// chain, or by its work queued behind held workers. When the call ends,
// nothing runs for the closed screen: no toast, no other screen, no result
// but the closing's, nothing stored, nothing more asked of the chain, and
// the loading overlay goes. The page libraries keep Qt's assertions on, so a
// continuation bound to the screen the way Qt 6.4 binds one ends the run.
// A screen with a call of its own adds its row in its area's
// closed_mid_call_rows.cpp (pages/closed_mid_call.h).

#include "pages/closed_mid_call.h"
#include "state/global_lists.h"
#include "support/answer_watch.h"
#include "support/held_workers.h"

#include <QFile>
#include <QPointer>

#include <optional>

using namespace Qt::StringLiterals;
using ClosedMidCall::Action;

namespace {

constexpr int kSlowMs = 1000;

}

class tst_ClosedMidCall : public QObject, private ClosedMidCall::World
{
    Q_OBJECT

    PageFixture f;
    QTemporaryDir m_files;
    // The call under way: its screen, its opener's results, and what the
    // world looked like when it started.
    QObject m_opener;
    QVariantList m_results;
    QPointer<PageController> m_screen;
    std::optional<HeldWorkers> m_held;
    QString m_store;
    qsizetype m_prices = 0;
    qsizetype m_categories = 0;

    PageFixture &fixture() override { return f; }

    QString file(const QString &name, const QString &text) override
    {
        const QString path = m_files.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
            qFatal("the test file was not written");
        return path;
    }

    qsizetype requestCount() const { return qsizetype(f.chain.requests().size()); }

    // The endpoint by its path, or by "module.method" on the node's merged API.
    bool asked(const QString &endpoint) const { return f.chain.asked(endpoint) > 0; }

    // A fresh store with a funded wallet; the row's screen opened over a
    // page of its own and its call started and held.
    void startCall()
    {
        QFETCH(QString, route);
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, screen);
        QFETCH(QString, slowEndpoint);
        QFETCH(Action, action);

        QVERIFY(f.renew());
        f.chain.clearFaults();
        f.notifier.toasts.clear();
        f.passwordEntries = {CoreFixture::kPassword};
        QVERIFY(PageFixture::storeInstances());
        GlobalLists::setAllInstancePriceList({});
        f.addWallet({.name = u"Savings"_s, .words = CoreFixture::kMnemonic, .units = 10 * ClosedMidCall::kCoin});

        f.navigator().pushPage(new QObject);
        m_results.clear();
        // Every request of the slow endpoint is slow, not only the first:
        // another screen may ask the same (the market tab asks the prices
        // too) and reach the chain before the row's screen does.
        if (!slowEndpoint.isEmpty())
            f.chain.fault(slowEndpoint, u"delay"_s, {{"delayMs", kSlowMs}});
        f.chain.clearRequests();
        QVERIFY(f.navigator().open(route, arguments, &m_opener, [this](const QVariant &value) { m_results << value; }));
        m_screen = qobject_cast<PageController *>(f.registry.find(screen));
        QVERIFY(m_screen);
        if (slowEndpoint.isEmpty()) {
            PageFixture::settle();   // what the opening asked for has come
            m_held.emplace();
        }
        m_store = PageFixture::snapshot();
        m_prices = GlobalLists::allInstancePriceList().size();
        m_categories = GlobalLists::categoryList().size();
        if (action) {
            action(m_screen, *this);
            if (QTest::currentTestFailed())
                return;
        }
        if (!slowEndpoint.isEmpty())
            QTRY_VERIFY(asked(slowEndpoint));
        QVERIFY(m_screen);
    }

    // The held call ends: the workers run again, or the slow answer comes.
    void endCall()
    {
        if (m_held) {
            m_held->drain();
            m_held.reset();
        } else {
            QVERIFY(AnswerWatch::waitForQuiet(10 * kSlowMs));   // the slow answer has come
        }
        QTRY_VERIFY(!f.busy.isBusy());
        PageFixture::settle();
    }

    // Whether the call's end left a mark that the checks of a closed screen see.
    bool leftAMark(qsizetype asks)
    {
        return !m_results.isEmpty() || f.navigator().stack().size() != 2 || !f.notifier.toasts.isEmpty()
               || PageFixture::snapshot() != m_store || requestCount() != asks
               || GlobalLists::allInstancePriceList().size() != m_prices
               || GlobalLists::categoryList().size() != m_categories;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
        QVERIFY(m_files.isValid());
        // Every wallet has a vote: once it is in, the vote lists ask the chain's height.
        f.chain.admin(u"/admin/answers"_s, {{"endpoint", "vote.getAccountVote"},
                                            {"answer", {{"hash", "0xc0de"}, {"voteInstance", 1}, {"unlockHeight", 1}}}});
    }

    // A failed row leaves no worker held.
    void cleanup() { m_held.reset(); }

    void closedScreenIgnoresItsCall_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("screen");         // the controller whose call is out
        QTest::addColumn<QString>("slowEndpoint");   // empty: the workers are held
        QTest::addColumn<Action>("action");

        for (const ClosedMidCall::RowMaker make : ClosedMidCall::makers()) {
            for (const ClosedMidCall::Row &row : make())
                QTest::newRow(row.name) << row.route << row.arguments << row.screen << row.slowEndpoint << row.action;
        }
        QVERIFY(!ClosedMidCall::makers().isEmpty());
    }

    void closedScreenIgnoresItsCall()
    {
        startCall();
        if (QTest::currentTestFailed())
            return;
        f.navigator().back();
        QTRY_VERIFY(!m_screen);
        const qsizetype asks = requestCount();
        endCall();
        QCOMPARE(m_results, QVariantList{QVariant()});   // the closing's
        QCOMPARE(f.navigator().stack().size(), 1);
        QCOMPARE(f.notifier.toasts, QStringList{});
        QCOMPARE(PageFixture::snapshot(), m_store);
        QCOMPARE(requestCount(), asks);
        QCOMPARE(GlobalLists::allInstancePriceList().size(), m_prices);
        QCOMPARE(GlobalLists::categoryList().size(), m_categories);
    }

    // The same call on a screen left open leaves its mark, so each row above
    // would see a continuation that ran.
    void openScreenShowsItsCall_data() { closedScreenIgnoresItsCall_data(); }

    void openScreenShowsItsCall()
    {
        startCall();
        if (QTest::currentTestFailed())
            return;
        const qsizetype asks = requestCount();
        endCall();
        QTRY_VERIFY(leftAMark(asks));
    }
};

QTEST_MAIN(tst_ClosedMidCall)

#include "tst_closed_mid_call.moc"
