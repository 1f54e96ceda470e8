// What the running chain refuses of a transaction whose fields differ from
// its kind's row: the receiver, the instance, the coin it pays in, the value,
// the context's instance type, referrer and cross-target instances, the keys
// of its data in their order and kinds (and the full-node values the
// instance checks), the instance the broadcast names, the fee it pays and
// the height counter it reads. Each refusal names the field, and the
// account's height stays. The mails are signed soundly by the wallet's
// signer, so only the field the row changes is at fault. Then what it takes:
// the full-node heights on the counter of whichever instance the wallet is
// on, and the fees a fixture sets.

#include "core/sign/chain_sign.h"
#include "net/apis.h"
#include "net/net_test_support.h"
#include "net/test_wallets.h"

#include <algorithm>

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// One transaction as a row sends it.
struct Send
{
    // The defaults describe an operation without value on instance 5, addressed to the instance
    // itself and paid in token 1. A row sets only what its kind needs and then the one field that
    // is to be wrong.
    qint64 instance = 5;
    qint64 token = 1;
    qint64 value = 0;
    QString to = u"INSTANCE"_s;
    ChainSign::SendOptions options;
    // Neither 0 nor -1 could mark "not set": 0 is an instance that rows send to, and -1 is a value
    // the context accepts as an instance.
    qint64 broadcastInstance = -2;   // -2: the transaction's instance
    // Exactly the fee of instance 1. Instance 4 asks 2000000, so rows that must pay its fee set
    // their own gas.
    qint64 gas = 1000000;
    // The counter the height is read on: (instance, token); unset: (instance, token) of the transaction.
    std::optional<std::pair<qint64, qint64>> counter = std::nullopt;
    // Fees (instance, gas) a fixture sets while the row is sent.
    QList<std::pair<qint64, qint64>> fees = {};
};

JsonValue map(JsonValue::Map members)
{
    return JsonValue(std::move(members));
}

// The members stand in the order the chain demands, and one address fills all three address
// members. The amount is one coin, matching the value the vote rows send.
JsonValue vote(const QString &voter, bool amountAsText = false, bool amountFirst = false)
{
    JsonValue::Map members{{u"voteAddress"_s, voter},
                           {u"voteInstance"_s, qint64(1)},
                           {u"beneficiaryAddress"_s, voter},
                           {u"nominateAddress"_s, voter},
                           {u"amount"_s, amountAsText ? JsonValue(u"1"_s) : JsonValue(qint64(kCoin))}};
    // Brings the last member to the front: amount, voteAddress, voteInstance and so on. Names and
    // values stay right, so the chain can object only to the order, beginning with member 1.
    if (amountFirst)
        std::rotate(members.begin(), members.end() - 1, members.end());
    return map(std::move(members));
}

// Builds the options of an operation whose context fits its instance; rows that need a wrong
// context alter the result afterwards.
ChainSign::SendOptions operation(qint64 instance, TxEventType event, InstanceType type, JsonValue data)
{
    ChainSign::SendOptions options;
    // This becomes the context's "referrerInstance" and toInstance its "crossToInstance". The
    // operations here need both equal to the transaction's instance, which is set apart in
    // Send::instance, so a row can change one without the other.
    options.instance = instance;
    options.toInstance = instance;
    options.txEventType = event;
    options.instanceType = type;
    options.contextData = std::move(data);
    return options;
}

}

// Lets a Send travel in a QVariant, which addColumn and QFETCH rely on. It stands outside the
// unnamed namespace because the macro specializes a Qt template and must be used at global scope.
Q_DECLARE_METATYPE(Send)

class tst_DevnetChainRules : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;
    TestWallet m_alice = TestWallet::alice();

    // The chain keeps a separate counter for each pair of instance and token, so the same account
    // can be at 2 on (4, 7) and at 0 on (4, 1). Gives -1 when there is no usable answer.
    qint64 height(qint64 instance, qint64 token) const
    {
        const auto answer = awaitResult(Apis::getInstanceTxHeight(instance, m_alice.address, token));
        return answer && answer->ok() ? answer->value() : -1;
    }

    // Signs the row and broadcasts it at the next height of the chosen counter. The height is read
    // anew on each call, so sending the same row twice gives two transactions, not a repeated one.
    std::optional<NetResult<BroadcastMailTxEntity>> send(const Send &row) const
    {
        // The counter may belong to another instance and token than the transaction. An activation
        // runs on instance 4 with token 1 but can claim the next height of (1, 40).
        const auto [counterInstance, counterToken] = row.counter.value_or(std::pair{row.instance, row.token});
        const QString mail = ChainSign::signTxSendToken(
                m_alice.address, row.gas, m_alice.privateKeyHex, row.instance, QDateTime::currentDateTimeUtc(),
                row.value, row.to, row.token, height(counterInstance, counterToken) + 1, row.options);
        const qint64 broadcast = row.broadcastInstance == -2 ? row.instance : row.broadcastInstance;
        return awaitResult(Apis::broadcastMailTx(broadcast, mail));
    }

    // Gives false alike for a file that does not open, text that is not JSON and a fixture the
    // chain answers with an error, so initTestCase needs one check for each fixture.
    bool load(const QString &fixture) const
    {
        QFile file(QStringLiteral(CORVID_SOURCE_DIR "/tools/devnet/fixtures/") + fixture);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // The last argument turns parse exceptions off: bad text gives a discarded value, which
        // the next line tests.
        const Json json = Json::parse(file.readAll().toStdString(), nullptr, false);
        return !json.is_discarded() && !m_devnet.admin(u"/admin/fixture"_s, json).contains("error");
    }

    void fund(qint64 instance, qint64 token, qint64 units) const
    {
        m_devnet.admin(u"/admin/faucet"_s, {{"address", m_alice.address.toStdString()},
                                            {"instance", instance},
                                            {"token", token},
                                            {"units", units}});
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        // The full-node instance 4 runs on token 40 and asks 0.002 TOVC, the core 0.001.
        QVERIFY(load(u"full_node/chain.json"_s));
        QVERIFY(load(u"full_node/kinds.json"_s));   // application 202 of Varek
        // Covers the transfers and payments that are to be accepted on instances 1 and 4.
        // Instances 5, 6 and 18 get nothing here although rows send value on them: those rows are
        // to be refused for a field, not for lack of coins.
        fund(1, 1, 10 * kCoin);
        fund(4, 1, 10 * kCoin);
        fund(4, 2, 10 * kCoin);
        fund(4, 7, 10 * kCoin);
        fund(4, 16, 10 * kCoin);
    }

    // Closes a block after every data row, so nothing sent by one row is still pending in the
    // next.
    void cleanup() { m_devnet.admin(u"/admin/advance"_s, {{"blocks", 1}}); }

    // Each row starts from a transaction that fits its kind and spoils one field. Several are
    // copies of an earlier row with its fault put right and another made, so changing one row can
    // change those built from it.
    void wrongFieldsAreRefused_data()
    {
        QTest::addColumn<Send>("row");
        QTest::addColumn<QString>("refusal");
        const QString me = m_alice.address;
        // Gives a sound vote around the data passed in: instance 5, one coin, sent to "INSTANCE".
        // The rows on data pass spoiled data, the others change the finished Send.
        const auto voteOf = [&](JsonValue data) {
            Send row;
            row.value = kCoin;
            row.options = operation(5, TxEventType::SUPERNODE_VOTE, InstanceType::DApp, std::move(data));
            return row;
        };

        Send toAccount = voteOf(vote(me));
        toAccount.to = me;
        QTest::newRow("vote to an account") << toAccount << u"super-node vote: \"to\" must be \"INSTANCE\""_s;
        Send otherInstance = voteOf(vote(me));
        // Only the transaction's instance moves to 6; the context still names 5. The expected
        // refusal is the one about the instance, not the mismatch in the context.
        otherInstance.instance = 6;
        QTest::newRow("vote on another instance") << otherInstance
                                                  << u"super-node vote: \"instance\" must be 5, not 6"_s;
        Send referrerOne = voteOf(vote(me));
        // Changes the context only. The transaction itself stays on instance 5, which is the value
        // the refusal asks for.
        referrerOne.options.instance = 1;
        QTest::newRow("vote naming referrer 1")
            << referrerOne << u"super-node vote: context: \"referrerInstance\" must be the transaction's instance 5"_s;
        Send crossElsewhere = voteOf(vote(me));
        crossElsewhere.options.toInstance = 1;
        QTest::newRow("vote naming cross-target 1")
            << crossElsewhere << u"super-node vote: context: \"crossToInstance\" must be the transaction's instance 5"_s;
        QTest::newRow("vote data out of order")
            << voteOf(vote(me, false, true)) << u"super-node vote: context data member 1 must be \"voteAddress\""_s;
        QTest::newRow("vote amount as text")
            << voteOf(vote(me, true)) << u"super-node vote: context data \"amount\" must be an integer"_s;
        // An empty string in place of the object, so the kind of "data" is refused before any
        // member is looked for.
        QTest::newRow("vote without data")
            << voteOf(JsonValue(u""_s)) << u"super-node vote: context \"data\" must be an object"_s;
        Send cross = voteOf(vote(me));
        // A kind is found by event and txType together. With a type that does not belong to the
        // event no kind matches, so the message begins with "transaction" and not with the name of
        // the vote.
        cross.options.txType = TxType::TRANSFER_CROSS_OUT;
        QTest::newRow("vote as a cross-instance type")
            << cross << u"transaction: no kind of transaction has event SUPERNODE_VOTE with txType 13"_s;

        Send candidacy;
        candidacy.token = 2;
        candidacy.value = 10000 * kCoin;
        candidacy.options = operation(5, TxEventType::SUPERNODE_CANDIDATE, InstanceType::DApp,
                                      map({{u"candidateAddress"_s, me}}));
        QTest::newRow("candidacy in another coin")
            << candidacy << u"candidacy: \"token\" must be the native coin's 1, not 2"_s;
        Send cancel;
        // One unit is enough to break the rule. The vote hash below belongs to no vote, which does
        // not matter because the value is refused first.
        cancel.value = 1;
        cancel.options = operation(5, TxEventType::SUPERNODE_CANCEL, InstanceType::DApp,
                                   map({{u"voteHash"_s, u"0x01"_s}}));
        QTest::newRow("cancellation moving coins") << cancel << u"vote cancellation: \"value\" must be 0"_s;
        Send lock;
        lock.instance = 18;
        lock.value = kCoin;
        lock.options = operation(18, TxEventType::DAO_FREELOCK, InstanceType::Token,
                                 map({{u"address"_s, me}, {u"lockTovcPrice"_s, qint64(1)}, {u"lockDay"_s, qint64(30)}}));
        QTest::newRow("lock of the Token type") << lock << u"free lock: context \"instanceType\" must be Core"_s;
        Send deploy;
        deploy.instance = 0;
        // The transaction runs on instance 0, but a deployment's context must name -1 as referrer.
        // The usual rule that both are equal does not hold for this kind, and this row follows it
        // wrongly.
        deploy.options.instance = 0;
        deploy.options.toInstance = -1;
        deploy.options.txEventType = TxEventType::TOKEN_INSTALL;
        QTest::newRow("deployment naming referrer 0")
            << deploy << u"token deployment: context: \"referrerInstance\" must be -1, not 0"_s;

        // The full-node kinds: the instance the broadcast names, the fee
        // they pay and the counter their height is read on.
        const JsonValue application = map({{u"id"_s, qint64(202)}, {u"deviceProjectName"_s, u"Varek"_s},
                                           {u"referrerAddress"_s, u""_s}});
        Send activation;
        activation.instance = 4;
        activation.options = operation(4, TxEventType::FULLNODE_ENABLED, InstanceType::DApp, application);
        // The token 40 counter of instance 1, a valid choice for an activation. The rows copied
        // from this one keep it unless their fault is the counter itself.
        activation.counter = std::pair{qint64(1), qint64(40)};
        Send underFour = activation;
        underFour.broadcastInstance = 4;
        QTest::newRow("activation broadcast under its own instance")
            << underFour << u"full-node activation: the broadcast must name instance 1, not 4"_s;
        Send fourCounter = activation;
        // Names the instance an activation needs, so the counter is the only fault left. With (4,
        // 7) at 2 the row signs for 3. The refusal lists the next heights on instance 1, where
        // token 1 stands at 2 because of the one transfer the test sends first.
        fourCounter.broadcastInstance = 1;
        fourCounter.counter = std::pair{qint64(4), qint64(7)};   // two SOVA transfers moved it
        QTest::newRow("activation on a counter of instance 4")
            << fourCounter << u"full-node activation: transaction height 3 is not the next height of a counter of "
                              u"instance 1 for an instance's token (token 40: 1, token 1: 2, token 2: 1"_s;
        Send referred = fourCounter;
        // Goes back to the valid counter, as the fault of this row is the referrer address in the
        // data.
        referred.counter = std::pair{qint64(1), qint64(40)};
        referred.options.contextData = map({{u"id"_s, qint64(202)}, {u"deviceProjectName"_s, u"Varek"_s},
                                            {u"referrerAddress"_s, TestWallet::bob().address}});
        QTest::newRow("activation naming a referrer")
            << referred << u"FULLNODE_ENABLED names no referrer: \"referrerAddress\" must be empty"_s;
        Send second;
        second.instance = 4;
        second.token = 7;
        second.value = kCoin;
        // One unit below the fee of instance 1. The payment runs on instance 4 but owes the core's
        // fee, so 1000000 would do.
        second.gas = 999999;
        second.options = operation(4, TxEventType::FULLNODE20_PAY_MIXEDTOKEN, InstanceType::DApp, application);
        second.counter = std::pair{qint64(4), qint64(1)};
        QTest::newRow("second payment below the core's fee")
            << second << u"full-node second payment: gas 999999 is below the fee of instance 1, 1000000"_s;
        // The first payment pays instance 4's fee, not the core's it would cover.
        Send belowFour;
        // Keeps the default gas of 1000000, which is just enough for instance 1. The refusal can
        // therefore come only from measuring it against instance 4.
        belowFour.instance = 4;
        belowFour.token = 2;
        belowFour.value = kCoin;
        belowFour.options = operation(4, TxEventType::FULLNODE_PAYMUVO, InstanceType::DApp,
                                      map({{u"beneficiaryAddress"_s, me}, {u"ownerAddress"_s, me},
                                           {u"nodeRole"_s, u"DPOS_FULLNODE"_s}, {u"deviceProjectName"_s, u"TOVC"_s}}));
        belowFour.counter = std::pair{qint64(4), qint64(40)};
        // An unusual fee for instance 4, so that the number in the message shows the fixture's
        // value was used and not the usual 2000000.
        belowFour.fees = {{1, 1000000}, {4, 2000456}};
        QTest::newRow("first payment below instance 4's fee")
            << belowFour << u"full-node first payment: gas 1000000 is below the fee of instance 4, 2000456"_s;
        Send sovaCounter = second;
        // Lifts the gas to the fee, otherwise the row would be refused as the one above. Height 3
        // comes from (4, 7), while the counter this payment must use, (4, 1), has not moved and
        // expects 1.
        sovaCounter.gas = 1000000;
        sovaCounter.counter = std::pair{qint64(4), qint64(7)};   // the paid coin's, which transfers moved
        QTest::newRow("second payment on the paid coin's counter")
            << sovaCounter << u"full-node second payment: transaction height 3 is not the next height 1 of the "
                              u"counter (instance 4, token 1)"_s;

        // The coin each full-node payment is made in, and the node role the first asks for.
        Send sovaInTovc = sovaCounter;
        sovaInTovc.token = 1;
        // Token and counter now agree on 1, so the height is right and the coin alone is wrong.
        // The next row turns it round: an event that wants TOVC, paid in token 7.
        sovaInTovc.counter = std::pair{qint64(4), qint64(1)};
        QTest::newRow("second payment of SOVA in TOVC")
            << sovaInTovc << u"full-node second payment: \"token\" must be SOVA's 7, not 1"_s;
        Send tovcInSova = sovaInTovc;
        tovcInSova.token = 7;
        tovcInSova.options.txEventType = TxEventType::FULLNODE_PAYTOVC;
        QTest::newRow("second payment of TOVC in SOVA")
            << tovcInSova << u"full-node second payment: \"token\" must be the native coin's 1, not 7"_s;
        // Builds a first payment that pays instance 4's fee and reads its height on that
        // instance's own token 40. The rows below differ in coin or node role only.
        const auto firstOf = [&](TxEventType event, qint64 token, const QString &role, const QString &project) {
            Send first;
            first.instance = 4;
            first.token = token;
            first.value = kCoin;
            first.gas = 2000000;
            first.options = operation(4, event, InstanceType::DApp,
                                      map({{u"beneficiaryAddress"_s, me}, {u"ownerAddress"_s, me},
                                           {u"nodeRole"_s, role}, {u"deviceProjectName"_s, project}}));
            first.counter = std::pair{qint64(4), qint64(40)};
            return first;
        };
        QTest::newRow("first payment of MUVO in NIXO")
            << firstOf(TxEventType::FULLNODE_PAYMUVO, 3, u"DPOS_FULLNODE"_s, u"TOVC"_s)
            << u"full-node first payment: \"token\" must be MUVO's 2, not 3"_s;
        QTest::newRow("first payment of DRAV in SOVA")
            << firstOf(TxEventType::FULLNODE20_PAY_TOKEN, 7, u"DPOS_EDGENODE"_s, u"Varek"_s)
            << u"full-node first payment: \"token\" must be DRAV's 16, not 7"_s;
        // The coin is right in this row and the next (16 and 3), so the node role is what is
        // refused.
        QTest::newRow("Varek's first payment for a full node")
            << firstOf(TxEventType::FULLNODE20_PAY_TOKEN, 16, u"DPOS_FULLNODE"_s, u"Varek"_s)
            << u"FULLNODE20_PAY_TOKEN applies for the node role DPOS_EDGENODE"_s;
        QTest::newRow("Pellam's first payment for an edge node")
            << firstOf(TxEventType::FULLNODE_PAYTOKEN, 3, u"DPOS_EDGENODE"_s, u"Pellam"_s)
            << u"FULLNODE_PAYTOKEN applies for the node role DPOS_FULLNODE"_s;
    }

    // The first row to run brings the counters to the heights the refusals quote: 1 on (1, 1), 2
    // on (4, 7) and 1 on (4, 40). It must come before fullNodeHeightsOnTheWalletsInstance, which
    // overwrites these counters.
    void wrongFieldsAreRefused()
    {
        QFETCH(Send, row);
        QFETCH(QString, refusal);
        // Moves the core's TOVC counter and (twice) the SOVA counter of
        // instance 4, so a height read on either is ahead of the counters
        // the kinds use.
        if (height(1, 1) == 0) {
            Send transfer;
            transfer.instance = 1;
            transfer.value = 1;
            transfer.to = TestWallet::bob().address;
            QVERIFY(send(transfer).value().ok());
        }
        // The counter itself tells whether the set-up is done: it stands at 0 for the first row
        // only, as refused rows move nothing.
        if (height(4, 7) == 0) {
            Send first;
            first.instance = 4;
            first.token = 16;
            first.value = kCoin;
            first.gas = 2000000;
            first.options = operation(4, TxEventType::FULLNODE20_PAY_TOKEN, InstanceType::DApp,
                                      map({{u"beneficiaryAddress"_s, m_alice.address},
                                           {u"ownerAddress"_s, m_alice.address},
                                           {u"nodeRole"_s, u"DPOS_EDGENODE"_s},
                                           {u"deviceProjectName"_s, u"Varek"_s}}));
            // Paid in token 16 but read on token 40, so the comparisons below can tell which of
            // the two counters the chain advanced.
            first.counter = std::pair{qint64(4), qint64(40)};
            const auto taken = send(first);
            QVERIFY2(taken && taken->ok(), qPrintable(taken && !taken->ok() ? taken->error().message : QString()));
            m_devnet.admin(u"/admin/advance"_s, {{"blocks", 1}});
            // The chain counts it on the counter its height was read on, not on DRAV's.
            QCOMPARE(height(4, 40), qint64(1));
            QCOMPARE(height(4, 16), qint64(0));
            // Moves the SOVA counter with plain transfers, so it runs ahead.
            Send sovaTransfer;
            sovaTransfer.instance = 4;
            sovaTransfer.token = 7;
            sovaTransfer.value = 1;
            sovaTransfer.gas = 2000000;
            sovaTransfer.to = TestWallet::bob().address;
            // Each send reads the height again, so the two claim 1 and 2 without a block between
            // them, and a later row on this counter signs for 3.
            for (int i = 0; i < 2; ++i)
                QVERIFY(send(sovaTransfer).value().ok());
        }
        // Chooses the counter in the same way as send does. Reading another one would find it
        // unchanged even if the row had been accepted.
        const qint64 before = height(row.counter ? row.counter->first : row.instance,
                                     row.counter ? row.counter->second : row.token);
        // Replaces the whole list of fees; an empty list gives the instances their own fees back.
        const auto setFees = [this](const QList<std::pair<qint64, qint64>> &given) {
            Json fees = Json::array();
            for (const auto &[instance, gas] : given)
                fees.push_back({{"instance", instance}, {"gas", gas}});
            return !m_devnet.admin(u"/admin/fixture"_s, {{"fees", fees}}).contains("error");
        };
        if (!row.fees.isEmpty())
            QVERIFY(setFees(row.fees));
        const auto answer = send(row);
        // Restored before the answer is checked. A failing QVERIFY leaves the function at once,
        // and the fixture's fees would then hold for all rows after it.
        if (!row.fees.isEmpty())
            QVERIFY(setFees({}));
        QVERIFY(answer);
        QVERIFY(!answer->ok());
        QVERIFY2(answer->error().message.startsWith(refusal), qPrintable(answer->error().message));
        QCOMPARE(height(row.counter ? row.counter->first : row.instance, row.counter ? row.counter->second : row.token),
                 before);
    }

    // The full-node flow may be entered with any instance current, and a
    // first payment reads its height on instance 4, an activation on
    // instance 1, with the token of that instance: the chain takes the next
    // height of whichever counter it was read on and advances that one.
    void fullNodeHeightsOnTheWalletsInstance_data()
    {
        QTest::addColumn<Send>("row");
        const QString me = m_alice.address;
        Send first;
        first.instance = 4;
        first.token = 2;
        first.value = kCoin;
        first.gas = 2000000;
        first.options = operation(4, TxEventType::FULLNODE_PAYMUVO, InstanceType::DApp,
                                  map({{u"beneficiaryAddress"_s, me}, {u"ownerAddress"_s, me},
                                       {u"nodeRole"_s, u"DPOS_FULLNODE"_s}, {u"deviceProjectName"_s, u"TOVC"_s}}));
        // Relies on the default gas of 1000000: an activation owes the fee of instance 1, while
        // the first payment above pays the 2000000 of instance 4.
        Send activation;
        activation.instance = 4;
        activation.broadcastInstance = 1;
        activation.options = operation(4, TxEventType::FULLNODE_ENABLED, InstanceType::DApp,
                                       map({{u"id"_s, qint64(202)}, {u"deviceProjectName"_s, u"Varek"_s},
                                            {u"referrerAddress"_s, u""_s}}));
        const QList<std::pair<const char *, qint64>> currents{{"TOVC", 1}, {"MUVO", 2}, {"FNC", 40}};
        // One Send of each sort is reused, with only the counter changed. This works because <<
        // stores a copy in the row.
        for (const auto &[symbol, token] : currents) {
            first.counter = std::pair{qint64(4), token};
            QTest::addRow("first payment, %s current", symbol) << first;
            activation.counter = std::pair{qint64(1), token};
            QTest::addRow("activation, %s current", symbol) << activation;
        }
    }

    void fullNodeHeightsOnTheWalletsInstance()
    {
        QFETCH(Send, row);
        // Every counter of instances 1 and 4 apart, so only one fits.
        const QList<qint64> tokens{1, 2, 3, 7, 16, 40};
        // Gives all 12 counters different heights: (1, 40) stands at 140, (4, 2) at 402. Their
        // next heights differ too, so the height of a mail fits one counter only. They are set
        // again for each row, since the row before has moved one.
        Json heights = Json::array();
        for (const qint64 instance : {1, 4})
            for (const qint64 token : tokens)
                heights.push_back({{"instance", instance}, {"address", m_alice.address.toStdString()},
                                   {"token", token}, {"height", 100 * instance + token}});
        QVERIFY(!m_devnet.admin(u"/admin/fixture"_s, {{"txHeights", heights}}).contains("error"));

        const auto answer = send(row);
        QVERIFY(answer);
        QVERIFY2(answer->ok(), qPrintable(answer->ok() ? QString() : answer->error().message));
        const auto [instance, read] = *row.counter;
        // Checks all six tokens of the instance read. For the activation with MUVO, (1, 2) goes
        // from 102 to 103 and the other five stay.
        for (const qint64 token : tokens)
            QCOMPARE(height(instance, token), 100 * instance + token + (token == read ? 1 : 0));
    }

    // A fixture's fees replace the instances' own, also those of the
    // chain's own operations and of the application chain 0; an unknown
    // instance stays unknown.
    void fixtureFees()
    {
        // Instance 1 is left out on purpose to see that it keeps its own fee, and 99 is put in to
        // see that a fee does not create an instance.
        const Json fees = Json::array({Json{{"instance", 0}, {"gas", 1000123}}, Json{{"instance", 4}, {"gas", 2000456}},
                                       Json{{"instance", 18}, {"gas", 1180000}}, Json{{"instance", 99}, {"gas", 5}}});
        QVERIFY(!m_devnet.admin(u"/admin/fixture"_s, {{"fees", fees}}).contains("error"));
        // Turns a refused or absent answer into -1, so the unknown instance can be compared like
        // the others.
        const auto gas = [](qint64 instance) {
            const auto answer = awaitResult(Apis::getGas(instance));
            return answer && answer->ok() ? answer->value() : -1;
        };
        QCOMPARE(gas(0), 1000123);
        QCOMPARE(gas(1), 1000000);   // the fixture's instance row
        QCOMPARE(gas(4), 2000456);
        QCOMPARE(gas(18), 1180000);
        QCOMPARE(gas(99), -1);
        // The empty list takes the fixture's fees away again. The 2000000 read after it is the
        // 0.002 TOVC instance 4 asks, and the gas the accepted rows above pay there.
        QVERIFY(!m_devnet.admin(u"/admin/fixture"_s, {{"fees", Json::array()}}).contains("error"));
        QCOMPARE(gas(4), 2000000);
    }
};

QTEST_MAIN(tst_DevnetChainRules)
#include "tst_devnet_chain_rules.moc"
