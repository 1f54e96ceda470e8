/*
 * Signs transfers with test wallets, broadcasts them to a local chain process and checks the
 * answers, the refusals and how a taken transfer shows up in heights, balances and lists. Requests
 * to the wallet API go through run(), which waits for the future. The test functions share one
 * chain and run in the order they are declared: Alice is funded once, and later expectations count
 * on what earlier transfers left her. An accepted transfer stays pending until advance() makes a
 * block or the polling mode settles it.
 */
#include "core/json/json_codec_ex.h"
#include "core/sign/chain_sign.h"
#include "core/sign/mail.h"
#include "core/wallet.h"
#include "net/apis.h"
#include "net/current_wallet.h"
#include "net_test_support.h"
#include "test_wallets.h"

#include <limits>

using namespace std::chrono_literals;

namespace {

// The height has to be the sender's current height plus one, or the chain refuses the transfer.
// Value and gas are in the smallest unit, a billion to the coin, so 2500000000 is 2.5 coins.
QString signTransfer(const TestWallet &from, const QString &to, qint64 value, qint64 height, qint64 gas = kGas)
{
    return ChainSign::signTxSendToken(from.address, gas, from.privateKeyHex, 1, QDateTime::currentDateTimeUtc(),
                                      value, to, 1, height);
}

// The signed mail with its transaction changed after signing; the mail is
// wrapped (and hashed) again so only the transaction is wrong.
QString tampered(const QString &mailText, const std::function<void(Tx_d &)> &change)
{
    // Two decodes are needed because the mail carries its transaction as JSON text in the body,
    // not as a nested object.
    const Mail mail = Mail::fromJson(JsonCodecEx::decode(mailText));
    Tx_d tx = Tx_d::fromJson(JsonCodecEx::decode(mail.body));
    change(tx);
    return Mail::newMail(tx.toJson()).toJson();
}

// Throws when the answer has no body or the body has no hash, so a test stops here instead of
// going on with an empty hash.
QString txHashOf(const BroadcastMailTxEntity &answer)
{
    return QString::fromStdString(Json::parse(answer.body.value_or(QString()).toStdString())["hash"].get<std::string>());
}

}

class tst_Broadcast : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;
    TestWallet m_alice;
    TestWallet m_bob;
    TestWallet m_carol;

    // Takes a function that starts the call, not a started future, so the callers' lambdas can
    // capture their arguments by reference: they are still alive while this waits.
    template<typename T>
    NetResult<T> run(const std::function<QFuture<NetResult<T>>()> &operation)
    {
        auto result = awaitResult(operation());
        // No result at all is reported as a Transport error, which keeps it apart from the Refused
        // and Unknown kinds the tests look for.
        if (!result)
            return NetError{NetError::Kind::Transport, QStringLiteral("no answer"), false, {}};
        return std::move(*result);
    }

    // Accepted transfers count here even before they are in a block, so this plus one is the
    // height to sign next, also with transfers still pending.
    qint64 height(const TestWallet &wallet)
    {
        return run<qint64>([&] { return Apis::getInstanceTxHeight(1, wallet.address, 1); }).value();
    }

    // Gives the first token row as decimal text in coins. Unlike the height, it does not move
    // while a transfer is pending.
    QString balance(const TestWallet &wallet, qint64 instance = 1)
    {
        const auto rows = run<GetUsedTokenBalanceDetailEntity>(
            [&] { return Apis::getUsedTokenBalanceDetail(instance, wallet.address); });
        return rows.value().data->at(0).tokenBalance.value_or(QString());
    }

    // Tab 0 lists both directions, 1 the sent and 2 the received transfers.
    QList<GetTxListContent> transfers(const TestWallet &wallet, int tab)
    {
        // The lambda holds its own copy of the address because the source stays set after this
        // function returns, until the next call replaces it.
        CurrentWallet::setAddressSource([address = wallet.address] { return address; });
        const auto page = run<WalletGetTxListEntity>(
            [&] { return Apis::getTxList(1, 1, 1, tab, wallet.address); });
        return page.value().content;
    }

    // The instance here is the one named beside the mail in the request. It is separate from the
    // one signed inside, so tests can make the two disagree.
    NetResult<BroadcastMailTxEntity> broadcast(const QString &mail, qint64 instance = 1)
    {
        return run<BroadcastMailTxEntity>([&] { return Apis::broadcastMailTx(instance, mail); });
    }

    void advance() { m_devnet.admin(QStringLiteral("/admin/advance"), {{"blocks", 1}}); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        m_alice = TestWallet::alice();
        m_bob = TestWallet::bob();
        m_carol = TestWallet::carol();
        // Ten coins are what the later figures start from: 7.499 is left after the first transfer
        // and its gas.
        m_devnet.admin(QStringLiteral("/admin/faucet"), {{"address", m_alice.address.toStdString()},
                                                         {"units", 10 * kCoin}});
    }

    // Runs after each data row too, so a fault or the 500 ms timeout of one row cannot reach the
    // next. The settlement mode is not reset here.
    void cleanup()
    {
        m_devnet.clearFaults();
        HttpUtil::setTimeout(30s);
    }

    // Follows one transfer from signing to the lists of both sides. It must stay ahead of
    // badMailsAreRefused, whose refusals quote the balance it leaves.
    void transferEndToEnd()
    {
        const qint64 next = height(m_alice) + 1;
        const auto gas = run<qint64>([] { return Apis::getGas(1); });
        QCOMPARE(gas.value(), kGas);

        const auto answer = broadcast(signTransfer(m_alice, m_bob.address, 2500000000, next, gas.value()));
        QVERIFY2(answer.ok(), qPrintable(answer.ok() ? QString() : answer.error().message));
        QVERIFY(answer.value().isAccepted());
        QCOMPARE(answer.value().mailStatus, std::optional<QString>(QStringLiteral("PENDING")));
        const QString txHash = txHashOf(answer.value());

        // Accepted but not in a block yet: the node does not report it.
        auto detail = run<std::optional<WalletTxDetailEntity>>([&] { return Apis::getTxDetailInfo(1, txHash); });
        // A hash that is not in a block yet is a successful answer with an empty value, not an
        // error.
        QVERIFY(detail.ok() && !detail.value());
        // The height moves on acceptance while the balance waits for the block, so a second
        // transfer could be signed right away with next + 1.
        QCOMPARE(height(m_alice), next);
        QCOMPARE(balance(m_alice), QStringLiteral("10"));

        advance();
        detail = run<std::optional<WalletTxDetailEntity>>([&] { return Apis::getTxDetailInfo(1, txHash); });
        QVERIFY(detail.ok() && detail.value());
        QCOMPARE(detail.value()->hash, std::optional<QString>(txHash));
        QVERIFY(detail.value()->blockHeight.value_or(0) > 1);

        // 10 less 2.5 sent and 0.001 gas is 7.499. The gas falls on the sender alone: Bob gets the
        // full 2.5.
        QCOMPARE(balance(m_alice), QStringLiteral("7.499"));
        QCOMPARE(balance(m_bob), QStringLiteral("2.5"));

        const QList<GetTxListContent> sent = transfers(m_alice, 1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].hash, std::optional<QString>(txHash));
        QCOMPARE(sent[0].txDetailType, qint64(GetTxListContent::Sent));
        QCOMPARE(sent[0].amountText, std::optional<QString>(QStringLiteral("2.5")));
        // The same transfer must appear only on its own side: not among Alice's received ones, nor
        // among Bob's sent ones below.
        QVERIFY(transfers(m_alice, 2).isEmpty());
        const QList<GetTxListContent> received = transfers(m_bob, 2);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].txDetailType, qint64(GetTxListContent::Received));
        QCOMPARE(transfers(m_bob, 0).size(), 1);
        QVERIFY(transfers(m_bob, 1).isEmpty());

        const auto row = run<GetTxListContent>([&] { return Apis::txHashDetail(txHash); });
        QCOMPARE(row.value().toAddress, std::optional<QString>(m_bob.address));
    }

    void badMailsAreRefused_data()
    {
        QTest::addColumn<QString>("mail");
        QTest::addColumn<qint64>("instance");
        QTest::addColumn<QString>("refusal");

        // The rows are built once, before the first of them runs. One height serves them all
        // because a refused mail does not move it.
        const qint64 next = height(m_alice) + 1;
        const QString good = signTransfer(m_alice, m_bob.address, kCoin, next);
        // Flips one character of the signature. The transaction hash does not cover the signature,
        // so the hash check still passes and the signature check is the one that refuses.
        QTest::newRow("bad signature") << tampered(good, [](Tx_d &tx) {
            tx.senderSign[10] = tx.senderSign[10] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        }) << qint64(1) << "transaction: the sender signature is not valid";
        // The remarks are covered by the hash, which is left as it was, so the hash check refuses
        // before the signature matters.
        QTest::newRow("changed after signing") << tampered(good, [](Tx_d &tx) { tx.remarks = QStringLiteral("x"); })
                                               << qint64(1) << "transaction: hash does not match the transaction";
        // Changing the sender alone would fail the hash check like the row above. The hash is made
        // anew so that the check of key against address is reached.
        QTest::newRow("key of another wallet") << tampered(good, [this](Tx_d &tx) {
            tx.from = m_carol.address;
            // The hash is taken with the output unset. Clearing it on a copy leaves the output in
            // the transaction that is sent.
            Tx_d asHashed = tx;
            asHashed.output.reset();
            tx.hash = asHashed.encodeHashString();
        }) << qint64(1) << "transaction: the signing key does not belong to the sender address";
        // Only the mail's own hash is hit: inside the body the quotes are escaped, so the pattern
        // does not match the transaction's hash there.
        QTest::newRow("mail hash") << QString(good).replace(QStringLiteral("\"hash\":\"0x"), QStringLiteral("\"hash\":\"0x0"))
                                   << qint64(1) << "mail: hash does not match the mail";
        QTest::newRow("height skipped") << signTransfer(m_alice, m_bob.address, kCoin, next + 1) << qint64(1)
                                        << QStringLiteral("transfer: transaction height %1 is not the next height %2")
                                               .arg(next + 1).arg(next);
        QTest::newRow("height repeated") << signTransfer(m_alice, m_bob.address, kCoin, next - 1) << qint64(1)
                                         << QStringLiteral("transfer: transaction height %1 is not the next height %2")
                                                .arg(next - 1).arg(next);
        // 100 coins and 0.001 gas make the 100.001 needed.
        QTest::newRow("too little funds") << signTransfer(m_alice, m_bob.address, 100 * kCoin, next) << qint64(1)
                                          << "insufficient funds: TOVC available 7.499, needed 100.001";
        // The value alone, 7.499, is exactly the balance. Only the gas on top, 7.5 in all, makes
        // it too much, so this fails if the check forgets the gas.
        QTest::newRow("value and gas beyond the balance") << signTransfer(m_alice, m_bob.address, 7499000000, next)
                                                          << qint64(1)
                                                          << "insufficient funds: TOVC available 7.499, needed 7.5";
        // The value still fits, but with the gas it is one past the largest qint64. The sum has to
        // be refused as out of range before it is compared with the balance.
        QTest::newRow("value and gas beyond 64 bits")
            << signTransfer(m_alice, m_bob.address, std::numeric_limits<qint64>::max() - kGas + 1, next) << qint64(1)
            << "value and gas together are out of range";
        QTest::newRow("gas below the fee") << signTransfer(m_alice, m_bob.address, kCoin, next, 1) << qint64(1)
                                           << "transfer: gas 1 is below the fee of instance 1, 1000000";
        // The mail itself is sound and signed for instance 1; only the instance named beside it is
        // wrong.
        QTest::newRow("form instance differs") << good << qint64(2) << "transfer: the broadcast must name instance 1, not 2";
        QTest::newRow("not a mail") << QStringLiteral("{}") << qint64(1) << "mail: member";
    }

    void badMailsAreRefused()
    {
        QFETCH(QString, mail);
        QFETCH(qint64, instance);
        QFETCH(QString, refusal);
        const qint64 before = height(m_alice);
        const auto answer = broadcast(mail, instance);
        QVERIFY(!answer.ok());
        QCOMPARE(answer.error().kind, NetError::Kind::Refused);
        // Compares the beginning only, since some rows, such as "mail: member", give just the
        // start of the message.
        QVERIFY2(answer.error().message.startsWith(refusal), qPrintable(answer.error().message));
        // A refused mail must not use up a height, or the sender's next transfer would be refused
        // as well.
        QCOMPARE(height(m_alice), before);
    }

    // The answer comes too late: the node serves the mail after the delay
    // ("delay"), or has taken it before the answer is lost ("lostAnswer").
    void lostAnswerCanBeLookedUp_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("takenAtOnce");
        QTest::newRow("served late") << QStringLiteral("delay") << false;
        QTest::newRow("served, answer lost") << QStringLiteral("lostAnswer") << true;
    }

    void lostAnswerCanBeLookedUp()
    {
        QFETCH(QString, fault);
        QFETCH(bool, takenAtOnce);
        const qint64 next = height(m_alice) + 1;
        // Must stay below the 1500 ms delay, so that the client gives up before the answer
        // arrives.
        HttpUtil::setTimeout(500ms);
        // The fault applies once, so the resend at the end gets a prompt answer.
        m_devnet.fault(QStringLiteral("/broadcast/mail/tx/v2"), fault, {{"delayMs", 1500}, {"times", 1}});
        const QString mail = signTransfer(m_alice, m_bob.address, kCoin / 10, next);
        const auto answer = broadcast(mail);
        // Unknown, not Refused: the client cannot tell whether the node took the mail, so it must
        // not report the transfer as failed.
        QCOMPARE(answer.error().kind, NetError::Kind::Unknown);
        // With no answer to read, the hash comes from the mail itself. It is the only handle for
        // looking the transfer up later.
        QCOMPARE(answer.error().txHash, Apis::txHashOfMail(mail));
        // In the "delay" case the node may not have handled the mail yet, so there the height is
        // only waited for, up to 5 s.
        if (takenAtOnce)
            QCOMPARE(height(m_alice), next);

        // The node took it after all: once in a block it can be found by hash,
        // and the height moved on, so a resend would be refused.
        QTRY_COMPARE_WITH_TIMEOUT(height(m_alice), next, 5000);
        advance();
        const auto detail = run<std::optional<WalletTxDetailEntity>>(
            [&] { return Apis::getTxDetailInfo(1, answer.error().txHash); });
        QVERIFY(detail.ok() && detail.value());
        // The very same mail is recognised by its hash, and that refusal comes ahead of the one
        // for a used height.
        QCOMPARE(broadcast(mail).error().message, QStringLiteral("transaction %1 is already known").arg(answer.error().txHash));
    }

    // How a sent transfer settles while a wallet polls the explorer for it.
    void settlementByPolls_data()
    {
        // 1 or more settles a transfer on that lookup, -1 holds it, and 0 leaves settling to
        // blocks.
        QTest::addColumn<qint64>("afterPolls");
        QTest::addColumn<int>("pendingLookups");   // lookups answering status 0 first
        QTest::addColumn<bool>("settles");
        QTest::newRow("on the first poll") << qint64(1) << 0 << true;
        // Two lookups answer status 0 and the third answers 1, hence two pending lookups before
        // the last one.
        QTest::newRow("on the third poll") << qint64(3) << 2 << true;
        QTest::newRow("never, not even with blocks") << qint64(-1) << 4 << false;
    }

    void settlementByPolls()
    {
        QFETCH(qint64, afterPolls);
        QFETCH(int, pendingLookups);
        QFETCH(bool, settles);
        QVERIFY(!m_devnet.admin(QStringLiteral("/admin/settlement"), {{"afterPolls", afterPolls}}).contains("error"));
        const QString before = balance(m_bob);
        const auto answer = broadcast(signTransfer(m_alice, m_bob.address, kCoin / 100, height(m_alice) + 1));
        QVERIFY(answer.ok() && answer.value().isAccepted());
        const QString txHash = txHashOf(answer.value());
        // Each call counts as a poll on the chain, so an extra lookup anywhere in this test would
        // shift the expected results.
        const auto lookUp = [&] { return run<GetTxListContent>([&] { return Apis::txHashDetail(txHash); }); };

        for (int i = 0; i < pendingLookups; ++i) {
            const auto row = lookUp();
            QVERIFY(row.ok());
            QCOMPARE(row.value().status, std::optional<qint64>(0));
            QCOMPARE(row.value().blockHeight, std::optional<qint64>());
            // A block in between must not settle the transfer while polls decide; the next lookup
            // shows whether it did.
            advance();
        }
        const auto last = lookUp();
        QVERIFY(last.ok());
        QCOMPARE(last.value().status, std::optional<qint64>(settles ? 1 : 0));
        QCOMPARE(last.value().eventStatus, std::optional<qint64>(settles ? 1 : 0));
        // The balance and the received list must agree with the status: both change when the
        // transfer settles, and neither while it is held.
        QCOMPARE(balance(m_bob) != before, settles);
        QCOMPARE(transfers(m_bob, 2).value(0).hash == std::optional<QString>(txHash), settles);

        // Back to blocks: a held transfer settles with the next one.
        QVERIFY(!m_devnet.admin(QStringLiteral("/admin/settlement"), {{"afterPolls", 0}}).contains("error"));
        // The mode is set back by the test itself, as later tests expect a block to settle their
        // transfers.
        advance();
        QCOMPARE(lookUp().value().status, std::optional<qint64>(1));
    }

    void badSettlementIsRefused()
    {
        // One below the -1 that means never, one too large, and one that is not a number.
        for (const Json &polls : {Json(-2), Json(10001), Json("x")})
            QVERIFY(m_devnet.admin(QStringLiteral("/admin/settlement"), {{"afterPolls", polls}}).contains("error"));
        // Refused values must leave the mode at the 0 that settlementByPolls restored. A missing
        // member reads as null and fails the comparison too.
        QVERIFY(m_devnet.adminGet(QStringLiteral("/admin/state")).value("settleAfterPolls", Json()) == Json(0));
    }

    // Like the faucet, a transfer never takes a balance past 64 bits, counting
    // what is still pending towards it: the receiver's on the same instance,
    // the sender's own on the target of a cross-instance transfer.
    void transferThatWouldOverflowTheReceiverIsRefused_data()
    {
        QTest::addColumn<bool>("cross");
        QTest::newRow("to another account") << false;
        QTest::newRow("to another instance") << true;
    }

    void transferThatWouldOverflowTheReceiverIsRefused()
    {
        QFETCH(bool, cross);
        // Both receivers start from zero on their instance, Carol on 1 and Alice on 2, so the
        // figures below are exact and the rows do not disturb each other.
        const TestWallet &receiver = cross ? m_alice : m_carol;
        const qint64 instance = cross ? 2 : 1;
        const auto faucet = [&](qint64 units) {
            return m_devnet.admin(QStringLiteral("/admin/faucet"), {{"address", receiver.address.toStdString()},
                                                                    {"instance", instance},
                                                                    {"units", units}});
        };
        // Sends 3 units, either to Carol or to Alice's own account on instance 2. The
        // cross-instance one is broadcast under instance 0, and its "to" is a fixed word, not an
        // address.
        const auto send = [&](qint64 height) {
            if (!cross)
                return broadcast(signTransfer(m_alice, m_carol.address, 3, height));
            ChainSign::SendOptions options;
            options.txType = TxType::TRANSFER_CROSS_OUT;
            options.instance = 1;
            options.toInstance = 2;
            return broadcast(ChainSign::signTxSendToken(m_alice.address, kGas, m_alice.privateKeyHex, 1,
                                                        QDateTime::currentDateTimeUtc(), 3,
                                                        QStringLiteral("TRANSFER_CROSS_OUT"), 1, height, options),
                             0);
        };
        // Leaves room for 5 units: the first transfer of 3 fits, a second would make 6.
        QVERIFY(!faucet(std::numeric_limits<qint64>::max() - 5).contains("error"));

        const auto first = send(height(m_alice) + 1);
        QVERIFY(first.ok() && first.value().isAccepted());
        const qint64 before = height(m_alice);
        const auto second = send(before + 1);
        QVERIFY(!second.ok());
        QCOMPARE(second.error().kind, NetError::Kind::Refused);
        QVERIFY2(second.error().message.startsWith("the receiver's balance would exceed"),
                 qPrintable(second.error().message));
        QCOMPARE(height(m_alice), before);
        // The pending 3 count against the faucet as well: max - 5 + 3 + 3 is one too many, while
        // the 2 credited next fill the balance exactly.
        QVERIFY(faucet(3).contains("error"));

        QVERIFY(!faucet(2).contains("error"));
        advance();
        // The largest qint64 in coins. It shows that the pending 3 and the faucet's 2 both
        // arrived.
        QCOMPARE(balance(receiver, instance), QStringLiteral("9223372036.854775807"));
        QVERIFY(faucet(1).contains("error"));
    }

    // What the chain refuses of transfers that name another instance; the
    // sound ones are taken end to end by the cross-instance page's tests.
    void badCrossTransfersAreRefused_data()
    {
        QTest::addColumn<int>("txType");
        QTest::addColumn<QString>("to");
        QTest::addColumn<qint64>("toInstance");
        QTest::addColumn<qint64>("formInstance");
        QTest::addColumn<QString>("refusal");
        // The type travels as an int through the test data and is turned back into TxType in the
        // test.
        const int cross = int(TxType::TRANSFER_CROSS_OUT);
        const int plain = int(TxType::TRANSFER);
        // Cross-instance transfers are broadcast under instance 0, so the rows of that type use it
        // and fail only for the reason they name.
        QTest::newRow("to its own instance") << cross << "TRANSFER_CROSS_OUT" << qint64(1) << qint64(0)
                                             << "cross-instance transfer: context: \"crossToInstance\" must be another instance the chain knows, not 1";
        QTest::newRow("to an unknown instance") << cross << "TRANSFER_CROSS_OUT" << qint64(9) << qint64(0)
                                                << "cross-instance transfer: context: \"crossToInstance\" must be another instance the chain knows, not 9";
        QTest::newRow("to an account") << cross << m_bob.address << qint64(2) << qint64(0)
                                       << "cross-instance transfer: \"to\" must be \"TRANSFER_CROSS_OUT\"";
        QTest::newRow("receiver word on a plain transfer") << plain << "TRANSFER_CROSS_OUT" << qint64(2) << qint64(1)
                                                           << "transfer: \"to\" must be an account address";
        // The opposite case: 0 is for cross-instance transfers, and a plain one must name the
        // instance it was signed for.
        QTest::newRow("plain transfer under instance 0") << plain << m_bob.address << qint64(1) << qint64(0)
                                                         << "transfer: the broadcast must name instance 1, not 0";
    }

    void badCrossTransfersAreRefused()
    {
        QFETCH(int, txType);
        QFETCH(QString, to);
        QFETCH(qint64, toInstance);
        QFETCH(qint64, formInstance);
        QFETCH(QString, refusal);
        ChainSign::SendOptions options;
        options.txType = TxType(txType);
        options.instance = 1;
        options.toInstance = toInstance;
        const qint64 next = height(m_alice) + 1;
        const QString mail = ChainSign::signTxSendToken(m_alice.address, kGas, m_alice.privateKeyHex, 1,
                                                        QDateTime::currentDateTimeUtc(), kCoin, to, 1, next, options);
        const auto answer = broadcast(mail, formInstance);
        QVERIFY(!answer.ok());
        QVERIFY2(answer.error().message.startsWith(refusal), qPrintable(answer.error().message));
        // next - 1 is the height before the broadcast, so nothing was taken.
        QCOMPARE(height(m_alice), next - 1);
    }

    // The call succeeds but the answer lacks the hash. ok() alone therefore does not mean the
    // transfer was taken; callers have to ask isAccepted() as well.
    void answerWithoutHashIsNotAccepted()
    {
        m_devnet.fault(QStringLiteral("/broadcast/mail/tx/v2"), QStringLiteral("missingHash"));
        const auto answer = broadcast(signTransfer(m_alice, m_bob.address, 1, height(m_alice) + 1));
        QVERIFY(answer.ok());
        QVERIFY(!answer.value().isAccepted());
    }
};

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_Broadcast)
#include "tst_broadcast.moc"
