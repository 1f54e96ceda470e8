/*
 * Runs TransferSender against a local chain process and a real store in a temporary directory.
 * initTestCase() opens the store, starts the services and funds the sending wallet once; init()
 * resets the service side before each test. A test builds an order(), passes it to send(), which
 * waits for the asynchronous outcome, then checks the outcome, the requests the chain saw through
 * paths() and the rows stored through records(). A successful send leaves one new record, and the
 * failures tested here leave none.
 */
#include "net/apis.h"
#include "net/current_wallet.h"
#include "net_test_support.h"
#include "test_wallets.h"
#include "store/db_util.h"
#include "transfer/transfer_sender.h"

#include <QTemporaryDir>

// Lets QTest carry the enum in the "kind" column of failures_data().
Q_DECLARE_METATYPE(TransferOutcome::Kind)

// The send's service steps against the local chain: what is asked, in which
// order, what the chain accepts, and what each failure leaves behind.
class tst_TransferSender : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;
    // Declared before m_store so that it is destroyed after it: the directory must outlive the
    // store that was opened in it.
    QTemporaryDir m_dir;
    DBUtil m_store;
    TestWallet m_alice;
    TestWallet m_bob;

    // A transfer from m_alice to m_bob, whose addresses exist only once initTestCase() has run.
    // The amount has to be text that parses, as the result is dereferenced directly.
    TransferOrder order(const QString &amount, const QString &symbol = QStringLiteral("TOVC"))
    {
        TransferOrder o;
        o.instanceSymbol = QStringLiteral("TOVC");
        o.symbol = symbol;
        o.from = m_alice.address;
        o.to = m_bob.address;
        o.amount = *Decimal::parse(amount);
        o.gas = kGas;
        o.remarks = QStringLiteral("lunch");
        return o;
    }

    // Makes the callback-based send look synchronous. The callback writes to a local variable, so
    // the waiting has to be done here, while the sender and that variable still exist.
    TransferOutcome send(const TransferOrder &o)
    {
        TransferSender sender(m_store, [] { return QDateTime::currentDateTime(); });
        std::optional<TransferOutcome> outcome;
        sender.send(o, m_alice.privateKeyHex, [&](const TransferOutcome &out) { outcome = out; });
        // Runs the event loop until the callback has fired, for 15 seconds at most. A timeout
        // gives a default outcome, so callers compare the kind before reading other fields.
        if (!QTest::qWaitFor([&] { return outcome.has_value(); }, 15000))
            return {};
        return *outcome;
    }

    // The paths of the requests since the last clear, in order.
    QStringList paths()
    {
        QStringList list;
        for (const Json &request : m_devnet.requests()) {
            const std::string target = request.value("target", std::string());
            // Cuts off the query, so "/a?x=1" becomes "/a". Without a question mark find gives
            // npos and substr keeps the whole target.
            list << QString::fromStdString(target.substr(0, target.find('?')));
        }
        return list;
    }

    // Counts the stored rows of the sending wallet for token 1. Tests compare the count before and
    // after a send, so rows left by an earlier test do no harm.
    qsizetype records()
    {
        return m_store.findTransRecordByWalletAndToken(m_alice.address, 1).value().size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_store.init(m_dir.path()).ok());
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        m_alice = TestWallet::alice();
        m_bob = TestWallet::bob();
        // The lambda reads m_alice whenever it is called, so the wallet is assigned first.
        CurrentWallet::setAddressSource([this] { return m_alice.address; });
        // The faucet takes units, kCoin to a coin, so this grants 10 coins: enough for the small
        // sends, too little for the 100 in failures_data().
        m_devnet.admin(QStringLiteral("/admin/faucet"), {{"address", m_alice.address.toStdString()},
                                                         {"units", 10 * kCoin}});
    }

    // Qt Test calls this before each test function and again before each data row.
    void init() { resetServiceTest(m_devnet); }

    void sendsOnceAndRecords()
    {
        const qsizetype before = records();
        const TransferOutcome outcome = send(order(QStringLiteral("1.25")));
        QCOMPARE(outcome.kind, TransferOutcome::Sent);
        // The balance as it was read before the broadcast: the full 10, with the 1.25 not yet
        // taken off.
        QCOMPARE(outcome.balanceText, QStringLiteral("10"));
        // The whole list is compared, so a repeated, missing or reordered request fails, a second
        // broadcast included.
        QCOMPARE(paths(), QStringList({"/api/v1/getUsedTokenBalanceDetail", "/api/v2/mergeApi",
                                       "/broadcast/mail/tx/v2"}));

        // The pending row, and the transaction the chain took (after its own checks).
        const GetTxListContent &row = outcome.pending;
        // A status of -1 marks the row as pending; the settled transaction further down has 1.
        QCOMPARE(row.status, std::optional<qint64>(-1));
        QCOMPARE(row.txDetailType, qint64(GetTxListContent::Pending));
        QCOMPARE(row.amount, std::optional<double>(1.25));
        QCOMPARE(row.gas, std::optional<double>(0.001));
        QCOMPARE(row.toAddress, std::optional<QString>(m_bob.address));
        QCOMPARE(row.remarks, std::optional<QString>(QStringLiteral("lunch")));
        QVERIFY(!outcome.hash.isEmpty());

        // One block is made so that the transaction settles, which is why its height below is 1.
        m_devnet.admin(QStringLiteral("/admin/advance"), {{"blocks", 1}});
        const auto settled = awaitResult(Apis::txHashDetail(outcome.hash));
        // The answer itself may be missing, so that is tested before ok(). QVERIFY leaves the test
        // on failure, which protects the dereferences that follow.
        QVERIFY(settled && settled->ok());
        QCOMPARE(settled->value().amountText, std::optional<QString>(QStringLiteral("1.25")));
        QCOMPARE(settled->value().txHeight, std::optional<qint64>(1));
        QVERIFY(settled->value().eventType == Json("TOKEN_TRANSFER"));
        QCOMPARE(settled->value().remarks, std::optional<QString>(QStringLiteral("lunch")));
        QCOMPARE(settled->value().status, std::optional<qint64>(1));

        // Exactly one row was added, which also guarantees that first() below has something to
        // return.
        QCOMPARE(records(), before + 1);
        const auto stored = m_store.findTransRecordByWalletAndToken(m_alice.address, 1).value().first();
        QCOMPARE(stored.hash, outcome.hash);
        QCOMPARE(stored.tansType, qint64(1));
        QCOMPARE(stored.tokenName, QStringLiteral("TOVC"));
        QCOMPARE(stored.txTime, row.txTime.value_or(QString()));
    }

    void failures_data()
    {
        // A fault is attached either to a request path or, as for the height, to a method name.
        QTest::addColumn<QString>("endpoint");   // the faulty one; empty: none
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<TransferOutcome::Kind>("kind");
        QTest::addColumn<int>("broadcasts");
        QTest::newRow("no balances") << "/api/v1/getUsedTokenBalanceDetail" << "refuse" << "1"
                                     << TransferOutcome::NoBalances << 0;
        // No fault is needed: 100 is more than the 10 coins granted, and the send must stop before
        // broadcasting.
        QTest::newRow("native coin short") << "" << "" << "100" << TransferOutcome::NotEnough << 0;
        QTest::newRow("height fails") << "account.getTxHeight" << "refuse" << "1" << TransferOutcome::Failed << 0;
        // The refused broadcast still reached the service, so it counts as one; a count of two
        // would mean a retry.
        QTest::newRow("broadcast refused") << "/broadcast/mail/tx/v2" << "refuse" << "1"
                                           << TransferOutcome::Failed << 1;
        QTest::newRow("answer without hash") << "/broadcast/mail/tx/v2" << "missingHash" << "1"
                                             << TransferOutcome::NoHash << 1;
    }

    void failures()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, fault);
        QFETCH(QString, amount);
        QFETCH(TransferOutcome::Kind, kind);
        QFETCH(int, broadcasts);
        if (!endpoint.isEmpty())
            m_devnet.fault(endpoint, fault);
        const qsizetype before = records();
        const TransferOutcome outcome = send(order(amount));
        QCOMPARE(outcome.kind, kind);
        QCOMPARE(paths().count(QStringLiteral("/broadcast/mail/tx/v2")), broadcasts);
        // No record is written in any of these cases, even when the broadcast went out and only
        // its hash is missing.
        QCOMPARE(records(), before);
    }

    void lostAnswerGivesTheHash()
    {
        // The client gives up after 500 ms while the answer is held back for 1500 ms, so the
        // request arrives but its reply comes too late. Both are far below the 15 seconds that
        // send() waits.
        HttpUtil::setTimeout(std::chrono::milliseconds(500));
        m_devnet.fault(QStringLiteral("/broadcast/mail/tx/v2"), QStringLiteral("delay"),
                       {{"delayMs", 1500}, {"times", 1}});
        const qsizetype before = records();
        const TransferOutcome outcome = send(order(QStringLiteral("0.5")));
        QCOMPARE(outcome.kind, TransferOutcome::NoAnswer);
        // The hash is there although no answer was received, so the outcome can still identify the
        // transaction.
        QVERIFY(outcome.hash.startsWith(QStringLiteral("0x")));
        QCOMPARE(records(), before);
    }
};

QTEST_GUILESS_MAIN(tst_TransferSender)
#include "tst_transfer_sender.moc"
