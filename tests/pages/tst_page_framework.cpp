// What every screen builds on: services handed in by the registry, the
// asynchronous chain (password, worker, service call) tied to the
// controller, tickets that drop overtaken answers, the busy scope, the
// session's change signals and the record list model.

#include "core/async.h"
#include "core/core_error.h"
#include "net/apis.h"
#include "net/models/wallet_instance_list_entity.h"
#include "pages/page_fixture.h"
#include "state/record_list_model.h"
#include "store/entities/create_wallet_entity.h"

#include <QAbstractItemModelTester>
#include <QSemaphore>
#include <QThread>
#include <QtConcurrent>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace CoreFixture;

namespace {

// A screen that pays a fee the way the send screen does: the password,
// the key on a worker, then the service call; the answer lands in `gas`.
class ProbeController : public PageController
{
    Q_OBJECT

public:
    void payGas(const WalletSecrets &wallet)
    {
        const BusyHold busy = holdBusy();
        const Ticket ticket = takeTicket();
        Async::on(this, services().passwords->obtain(wallet, GatePolicy::retrying()))
            .then([wallet](GateResult gate) {
                if (!gate.password)
                    return QtFuture::makeReadyFuture(std::optional<QString>());
                return WalletPwdUtil::getDecryptPriKey(wallet, *gate.password).then([](QString key) {
                    return std::optional<QString>(key);
                });
            })
            .unwrap()
            .then([this](std::optional<QString> key) {
                keyLength = key ? int(key->size()) : 0;
                return key ? Apis::getGas(1) : Async::cancelled<NetResult<qint64>>();
            })
            .unwrap()
            .then([this, busy, ticket](NetResult<qint64> answer) {
                if (!ticket.isCurrent())
                    return;
                gas = answer.ok() ? answer.value() : -1;
            })
            .onFailed([this, busy](const CoreError &error) { services().notifier->toast(error.message()); });
    }

    // A reload whose answers may arrive out of order.
    void reload(int lane, QFuture<int> answer)
    {
        const Ticket ticket = takeTicket(lane);
        Async::on(this, answer).then([this, ticket](int value) {
            if (ticket.isCurrent())
                shown << value;
        });
    }

    // Work whose answer comes later, maybe from a worker thread; a negative
    // answer fails. What runs for it is written to `log`, which outlives it.
    QFuture<void> work(QFuture<int> answer)
    {
        const BusyHold busy = holdBusy();
        return Async::on(this, answer)
            .then([this, log = log, busy](int value) {
                *log << (QThread::currentThread() == thread() ? u"then, UI thread"_s : u"then, other thread"_s);
                if (value < 0)
                    throw CoreError(u"negative"_s);
                return value;
            })
            .then([log = log, busy](int) { *log << u"second"_s; })
            .onFailed([log = log, busy](const CoreError &) { *log << u"failed"_s; })
            .onCanceled([this, log = log, busy] {
                *log << (QThread::currentThread() == thread() ? u"cancelled, UI thread"_s
                                                              : u"cancelled, other thread"_s);
            })
            .future();
    }

    std::shared_ptr<QStringList> log = std::make_shared<QStringList>();
    int keyLength = -1;
    qint64 gas = 0;
    QList<int> shown;
    int inits = 0;

protected:
    void onInit() override { ++inits; }
};

// An answer the test gives later.
struct Later
{
    QPromise<int> promise;
    Later() { promise.start(); }
    QFuture<int> future() { return promise.future(); }
    void give(int value)
    {
        promise.addResult(value);
        promise.finish();
    }
    void cancel()
    {
        promise.future().cancel();
        promise.finish();
    }
};

WalletSecrets mnemonicWallet()
{
    WalletSecrets wallet;
    wallet.mnemonic = AESUtil::aesCbcEncrypt(kMnemonic, kPassword);
    return wallet;
}

}

class tst_PageFramework : public QObject
{
    Q_OBJECT

    PageFixture f;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error), qPrintable(error));
    }

    void init()
    {
        f.passwordEntries.clear();
        f.notifier.toasts.clear();
    }

    void registryHandsInTheServices()
    {
        auto *probe = f.open<ProbeController>({{u"tokenId"_s, 7}});
        QVERIFY(probe);
        QCOMPARE(probe->inits, 1);
        QCOMPARE(probe->arguments().value(u"tokenId"_s).toInt(), 7);
        QCOMPARE(probe->services().passwords, &f.passwords);
        QCOMPARE(probe->services().session, Session::instance());
        QCOMPARE(probe->services().busy, &f.busy);
    }

    // Password, key on a worker, service call: one chain, the overlay held
    // until its end, whichever way it ends.
    void chainComposesAndReleasesTheOverlay_data()
    {
        QTest::addColumn<QList<std::optional<QString>>>("entries");
        QTest::addColumn<qint64>("gas");
        QTest::addColumn<int>("prompts");
        QTest::newRow("right password") << QList<std::optional<QString>>{kPassword} << qint64(1000000) << 1;
        QTest::newRow("cancelled") << QList<std::optional<QString>>{std::nullopt} << qint64(0) << 1;
        QTest::newRow("wrong, then cancelled")
            << QList<std::optional<QString>>{u"wrong"_s, std::nullopt} << qint64(0) << 1;
    }

    void chainComposesAndReleasesTheOverlay()
    {
        QFETCH(QList<std::optional<QString>>, entries);
        QFETCH(qint64, gas);
        QFETCH(int, prompts);
        f.passwordPrompts = 0;
        f.passwordEntries = entries;
        auto *probe = f.open<ProbeController>();
        QSignalSpy busy(&f.busy, &BusyState::busyChanged);
        probe->payGas(mnemonicWallet());
        QTRY_VERIFY(!f.busy.isBusy());
        QCOMPARE(busy.size(), 2); // shown once, dismissed once
        QCOMPARE(probe->gas, gas);
        QCOMPARE(f.passwordPrompts, prompts);
        QCOMPARE(probe->keyLength > 0, gas > 0);
    }

    // The screen goes while the service call runs: nothing runs for it and
    // the overlay still goes.
    void closedScreenDropsTheRestOfTheChain()
    {
        f.passwordEntries = {kPassword};
        f.chain.fault(u"tx.getGas"_s, u"delay"_s, {{"delayMs", 300}});
        QPointer<ProbeController> probe = f.open<ProbeController>();
        probe->payGas(mnemonicWallet());
        QTRY_VERIFY(probe->keyLength > 0);
        QVERIFY(f.busy.isBusy());
        delete probe.data();
        QTRY_VERIFY(!f.busy.isBusy());
        f.chain.clearFaults();
    }

    // Each step runs on the UI thread, also after an answer from a worker;
    // a failure skips to onFailed; the overlay goes at the end.
    void chainStepsRunOnTheUiThread_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fromWorker");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("answer on the UI thread") << 5 << false << QStringList{"then, UI thread", "second"};
        QTest::newRow("answer from a worker") << 5 << true << QStringList{"then, UI thread", "second"};
        QTest::newRow("failure") << -1 << true << QStringList{"then, UI thread", "failed"};
    }

    void chainStepsRunOnTheUiThread()
    {
        QFETCH(int, answer);
        QFETCH(bool, fromWorker);
        QFETCH(QStringList, log);
        auto *probe = f.open<ProbeController>();
        Later later;
        const QFuture<void> done = probe->work(fromWorker ? QtConcurrent::run([answer] {
            QThread::msleep(20);
            return answer;
        })
                                                          : later.future());
        if (!fromWorker)
            later.give(answer);
        QTRY_VERIFY(done.isFinished());
        QVERIFY(!done.isCanceled());
        QCOMPARE(*probe->log, log);
        QTRY_VERIFY(!f.busy.isBusy());
    }

    // The controller goes before its continuation ran. Qt 6.4 asserts in a
    // debug build when a continuation's context is gone; this test is built
    // with Qt's assertions on: nothing fails, no step runs, the chain ends
    // cancelled and the overlay goes.
    void goneControllerCancelsTheRest_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("fromWorker");
        QTest::newRow("answer on the UI thread") << 5 << false;
        QTest::newRow("answer from a worker") << 5 << true;
        QTest::newRow("failure from a worker") << -1 << true;
    }

    void goneControllerCancelsTheRest()
    {
        QFETCH(int, answer);
        QFETCH(bool, fromWorker);
        QPointer<ProbeController> probe = f.open<ProbeController>();
        const std::shared_ptr<QStringList> log = probe->log;
        Later later;
        QSemaphore release;
        const QFuture<void> done = probe->work(fromWorker ? QtConcurrent::run([answer, &release] {
            release.acquire();
            return answer;
        })
                                                          : later.future());
        QVERIFY(f.busy.isBusy());
        delete probe.data();
        if (fromWorker)
            release.release();
        else
            later.give(answer);
        QTRY_VERIFY(done.isFinished());
        QVERIFY(done.isCanceled());
        QVERIFY2(log->isEmpty(), qPrintable(log->join(u", "_s)));
        QTRY_VERIFY(!f.busy.isBusy());
    }

    // Cancelled work skips the steps up to onCanceled, which runs on the UI
    // thread while the controller lives and ends the chain normally; once
    // the controller is gone it does not run and the chain ends cancelled.
    void cancelledWorkReachesOnCanceled_data()
    {
        QTest::addColumn<bool>("fromWorker");
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("cancelled on the UI thread") << false << false << QStringList{"cancelled, UI thread"};
        QTest::newRow("cancelled on a worker") << true << false << QStringList{"cancelled, UI thread"};
        QTest::newRow("controller gone first") << true << true << QStringList{};
    }

    void cancelledWorkReachesOnCanceled()
    {
        QFETCH(bool, fromWorker);
        QFETCH(bool, closeFirst);
        QFETCH(QStringList, log);
        QPointer<ProbeController> probe = f.open<ProbeController>();
        const std::shared_ptr<QStringList> written = probe->log;
        Later later;
        const QFuture<void> done = probe->work(later.future());
        if (closeFirst)
            delete probe.data();
        if (fromWorker)
            QtConcurrent::run([&later] { later.cancel(); }).waitForFinished();
        else
            later.cancel();
        QTRY_VERIFY(done.isFinished());
        QCOMPARE(done.isCanceled(), closeFirst);
        QCOMPARE(*written, log);
        QTRY_VERIFY(!f.busy.isBusy());
    }

    void overtakenAnswersAreDropped()
    {
        auto *probe = f.open<ProbeController>();
        Later first, second, other;
        probe->reload(0, first.future());
        probe->reload(0, second.future());
        probe->reload(1, other.future());
        second.give(2);
        first.give(1);   // overtaken by the second request of its lane
        other.give(10);  // another lane is not affected
        QTRY_COMPARE(probe->shown, (QList<int>{2, 10}));
    }

    // The answer comes after the route closed, while the controller still
    // lives (it is deleted later): the ticket, not the deletion, drops it.
    void closedControllerTicketsAreStale()
    {
        QPointer<ProbeController> probe = f.open<ProbeController>();
        Later answer;
        probe->reload(0, answer.future());
        f.open<ProbeController>(); // the first one's route is gone
        QVERIFY(probe && probe->isClosed());
        answer.give(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // continuations, no deletions
        QVERIFY2(probe, "deleted before the answer was seen");
        QVERIFY(probe->shown.isEmpty());
        QTRY_VERIFY(!probe);
    }

    void sessionAnnouncesEachSwitch()
    {
        Session session;
        QSignalSpy wallet(&session, &Session::walletChanged);
        QSignalSpy instance(&session, &Session::instanceChanged);
        QSignalSpy network(&session, &Session::networkChanged);
        CreateWalletEntity record;
        record.name = u"Main"_s;
        record.walletType = 0;
        session.setWallet(record);
        QCOMPARE(session.walletName(), u"Main"_s);
        QVERIFY(session.isWatchOnly());
        InstanceListEntity row;
        row.symbol = u"MUVO"_s;
        row.instanceId = 2;
        session.setInstance(row);
        QCOMPARE(session.instanceSymbol(), u"MUVO"_s);
        session.setNetwork(u"Kelnet"_s);
        session.setNetwork(u"Kelnet"_s); // no change, no signal
        QCOMPARE(wallet.size(), 1);
        QCOMPARE(instance.size(), 1);
        QCOMPARE(network.size(), 1);
    }

    // Store records: roles from the schema, secrets left out; rows change
    // by inserts and removals, not resets.
    void storeRecordModel()
    {
        RecordListModel<CreateWalletEntity> model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<QByteArray> roles = model.roleNames().values();
        QVERIFY(roles.contains("name"));
        QVERIFY(roles.contains("walletAddress"));
        for (const char *secret : {"mnemonic", "privateKey", "walletPwd", "keySalt", "biometricEncrypt"})
            QVERIFY2(!roles.contains(secret), secret);

        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        CreateWalletEntity a, b;
        a.name = u"A"_s;
        b.name = u"B"_s;
        b.isBackUp = true;
        model.append(a);
        model.insert(0, b);
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.data(model.index(0), model.role("name")).toString(), u"B"_s);
        QCOMPARE(model.data(model.index(0), model.role("isBackUp")).toBool(), true);
        a.name = u"A2"_s;
        model.replace(1, a);
        QCOMPARE(model.data(model.index(1), model.role("name")).toString(), u"A2"_s);
        model.remove(0);
        model.remove(5); // out of range: nothing
        QCOMPARE(inserted.size(), 2);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model.count(), 1);
    }

    // A list with a look: the roles are the row's, read when the view asks
    // (so state besides the records counts), and relook() tells the view
    // every row changed, without a reset.
    void lookedRowsModel()
    {
        struct Shown
        {
            QString nameText;
            bool isLong = false;
            static constexpr auto roles()
            {
                return std::make_tuple(field("nameText", &Shown::nameText), field("isLong", &Shown::isLong));
            }
        };
        QString suffix = u"!"_s;
        RecordListModel<CreateWalletEntity> model([&suffix](const CreateWalletEntity &wallet) {
            return Shown{wallet.name + suffix, wallet.name.size() > 3};
        });
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<QByteArray> roles = model.roleNames().values();
        QCOMPARE(QSet<QByteArray>(roles.cbegin(), roles.cend()), (QSet<QByteArray>{"nameText", "isLong"}));
        CreateWalletEntity a, b;
        a.name = u"Ann"_s;
        b.name = u"Bertha"_s;
        model.setRecords({a, b});
        QCOMPARE(model.shown(0, "nameText").toString(), u"Ann!"_s);
        QCOMPARE(model.shown(1, "isLong").toBool(), true);
        QVERIFY(!model.shown(0, "name").isValid());   // the record's own fields are not roles

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        suffix = u"?"_s;
        model.relook();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(model.shown(1, "nameText").toString(), u"Bertha?"_s);
        model.setRecords({});
        model.relook();   // nothing to tell
        QCOMPARE(changed.size(), 1);
    }

    // Service records: roles from the JSON fields, optional values null
    // when absent.
    void serviceRecordModel()
    {
        RecordListModel<InstanceList> model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        InstanceList row;
        row.symbol = u"TOVC"_s;
        model.setRecords({row, row});
        QCOMPARE(model.count(), 2);
        QCOMPARE(model.data(model.index(1), model.role("symbol")).toString(), u"TOVC"_s);
        QVERIFY(model.role("appName") >= 0);
        QVERIFY(!model.data(model.index(1), model.role("appName")).isValid());
    }
};

QTEST_GUILESS_MAIN(tst_PageFramework)
#include "tst_page_framework.moc"
