// Screens closed while their call is out: held by a slow answer of the local
// chain, or by its work queued behind held workers. When the call ends,
// nothing runs for the closed screen: no toast, no other screen, no result
// but the closing's, nothing stored, nothing more asked of the chain, and
// the loading overlay goes. The page libraries keep Qt's assertions on, so a
// continuation bound to the screen the way Qt 6.4 binds one ends the run.
// A screen with a call of its own adds its row here.

#include "pages/chain_homology/chain_homology_controller.h"
#include "pages/lock_position/lock_position_controller.h"
#include "pages/page_fixture.h"

#include "pages/discover/apply_full_node_fifth_controller.h"
#include "pages/node/wallet_ecology_vote_applicant_controller.h"
#include "pages/scanner/scan_controller.h"
#include "pages/setting/batch_create_controller.h"
#include "pages/wallet_home/wallet_home_controller.h"
#include "pages/wallet_import/import_json_controller.h"
#include "pages/wallet_import/import_json_file_controller.h"
#include "pages/wallet_management/wallet_manage_controller.h"
#include "pages/wallet_transaction/send_controller.h"
#include "state/global_lists.h"
#include "support/answer_watch.h"
#include "support/held_workers.h"

#include <QFile>
#include <QPointer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Starts the screen's call; empty when opening the screen starts it.
using Action = std::function<void(PageController *)>;

template<typename Controller>
Action on(std::function<void(Controller *)> act)
{
    return [act](PageController *controller) {
        auto *typed = qobject_cast<Controller *>(controller);
        QVERIFY(typed);
        act(typed);
    };
}

// An import text holding one wallet the store does not have.
const QString kImportText =
    uR"([{"groupName":"Default","id":1,"walletCount":1,"walletData":[)"
    uR"({"IsByKey":0,"address":"Nlate","name":"w Nlate","originalData":"cipher-Nlate","walletType":0}]}])"_s;

constexpr qint64 kCoin = 1000000000;
constexpr int kSlowMs = 1000;

}

Q_DECLARE_METATYPE(Action)

class tst_ClosedMidCall : public QObject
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

    QString file(const QString &name, const QString &text)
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
        f.addWallet({.name = u"Savings"_s, .words = CoreFixture::kMnemonic, .units = 10 * kCoin});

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
            action(m_screen);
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

        QTest::newRow("wallet home: prices")
            << u"/mainHome"_s << QVariantMap{} << u"WalletHomeController"_s << u"/api/v1/getPrice"_s << Action{};
        QTest::newRow("send: the key for the transfer")
            << u"/walletSend"_s << QVariantMap{{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, 1}} << u"SendController"_s
            << QString() << on<SendController>([](SendController *send) {
                   QTRY_VERIFY_WITH_TIMEOUT(send->feeLoaded() && send->balanceText() != u"0.0"_s, 10000);
                   send->setAddress(PageFixture::addressOf(MnemonicGenerator::getWords()));
                   send->setAmount(u"1"_s);
                   send->submitAction();
               });
        QTest::newRow("free lock: the key for the lock")
            << u"/lockPosition"_s << QVariantMap{} << u"LockPositionController"_s << QString()
            << on<LockPositionController>([this](LockPositionController *form) {
                   QVERIFY(f.fund(Session::instance()->walletAddress(), 5 * kCoin, 18));
                   QTRY_VERIFY_WITH_TIMEOUT(form->isGasLoaded() && form->isBalanceLoaded(), 10000);
                   form->setAmount(u"1"_s);
                   form->submitAction();
               });
        QTest::newRow("candidate application: the key for the application")
            << u"/candidateApply"_s << QVariantMap{} << u"WalletEcologyVoteApplicantController"_s << QString()
            << on<WalletEcologyVoteApplicantController>([this](WalletEcologyVoteApplicantController *form) {
                   QVERIFY(f.fund(Session::instance()->walletAddress(), 10001 * kCoin, 5));
                   form->getInstanceBalance();
                   QTRY_VERIFY_WITH_TIMEOUT(form->isGasLoaded() && form->isBalanceLoaded(), 10000);
                   form->submitAction();
               });
        QTest::newRow("family join: the membership question")
            << u"/chainHomology"_s << QVariantMap{} << u"ChainHomologyController"_s << u"family.getAccountLock"_s
            << on<ChainHomologyController>([](ChainHomologyController *join) { join->submitAction(); });
        QTest::newRow("wallet management: the key for its back-up")
            << u"/walletManage"_s << QVariantMap{} << u"WalletManageController"_s << QString()
            << on<WalletManageController>([](WalletManageController *manage) { manage->backupKeyAction(); });
        QTest::newRow("import from text: reading")
            << u"/walletImportJson"_s << QVariantMap{} << u"ImportJsonController"_s << QString()
            << on<ImportJsonController>([](ImportJsonController *import) {
                   import->tfHandle(kImportText);
                   import->nextAction();
               });
        QTest::newRow("import from a file: reading")
            << u"/walletImportJsonFile"_s << QVariantMap{} << u"ImportJsonFileController"_s << QString()
            << on<ImportJsonFileController>([this](ImportJsonFileController *import) {
                   import->setPickedFile(file(u"late.json"_s, kImportText));
                   import->nextAction();
               });
        QTest::newRow("batch creation: deriving the wallets")
            << u"/batchCreate"_s << QVariantMap{} << u"BatchCreateController"_s << QString()
            << on<BatchCreateController>([](BatchCreateController *batch) {
                   batch->setNameText(u"Late"_s);
                   batch->setPwdText(CoreFixture::kPassword);
                   batch->setPwdRepeatText(CoreFixture::kPassword);
                   batch->setNumText(u"3"_s);
                   batch->nextAction();
               });
        QTest::newRow("scanner: decoding a picture")
            << u"/scanner"_s << QVariantMap{} << u"ScanController"_s << QString()
            << on<ScanController>([](ScanController *scan) {
                   scan->decodeFile(QUrl::fromLocalFile(QStringLiteral(SCAN_DATA_DIR "/no_code.png")));
               });
        QTest::newRow("full-node activation: the key")
            << u"/applyFullNodeFifth"_s << QVariantMap{} << u"ApplyFullNodeFifthController"_s << QString()
            << on<ApplyFullNodeFifthController>([](ApplyFullNodeFifthController *fifth) {
                   QTRY_VERIFY_WITH_TIMEOUT(fifth->gasLoaded(), 10000);
                   fifth->nextAction();
               });
        QTest::newRow("vote lists: the own vote")
            << u"/voteHistory"_s << QVariantMap{} << u"WalletEcologyVoteListController"_s << u"vote.getAccountVote"_s
            << Action{};
        QTest::newRow("listing application: categories")
            << u"/applyAdmission"_s << QVariantMap{} << u"ApplyAdmissionController"_s
            << u"/api/v1/dappCategory/list"_s << Action{};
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
