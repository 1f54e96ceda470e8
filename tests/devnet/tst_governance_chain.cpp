// The chain's governance state, driven as a wallet drives it: signed
// broadcasts of votes, candidacies, cancellations and family transactions,
// blocks made through the administration API, and the node API's and the
// explorer's answers read back from the state they changed.

#include "core/sign/chain_sign.h"
#include "net/apis.h"
#include "net/net_test_support.h"
#include "net/test_wallets.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Runs a local chain through governance scenarios and reads back what each one changed. init()
// reloads the fixture before each data row, so the tests measure balances, votes and members as
// differences from that state. Signed transactions go out through vote(), cancel(), apply(),
// join() and leave(), which share send(); it returns a hash starting with "0x" when the chain took
// the transaction and the refusal's text otherwise. What was taken changes the state once
// advance() makes a block, so a test sends, advances, then reads through node(), servers(),
// balance() or height().
constexpr qint64 kVoteInstance = 5;
constexpr qint64 kFamilyInstance = 28;
// In base units, of which a coin has 1000000000, so this is 0.001 TOVC. send() signs each
// transaction with it, and the balance checks expect exactly this much to leave on top of the
// value.
constexpr qint64 kFee = 1000000;
constexpr qint64 kPledge = 10000 * kCoin;
const QString kFixture = QStringLiteral("governance/governance.json");

// A coin a vote may spend: the instance it names and the token it spends.
struct Coin
{
    qint64 instance = 0;
    qint64 token = 0;
    QString symbol;
};
// For these three coins the instance and the token have the same number. They are kept apart
// because a vote carries the instance in its context data and the token as what the transaction
// spends.
const Coin kTovc{1, 1, QStringLiteral("TOVC")};
const Coin kDrav{16, 16, QStringLiteral("DRAV")};
const Coin kSova{7, 7, QStringLiteral("SOVA")};

JsonValue dataOf(std::initializer_list<JsonValue::Member> members)
{
    return JsonValue(JsonValue::Map(members));
}

// Base units of an explorer balance text ("4998.5").
qint64 unitsOf(const std::string &text)
{
    // Works on the digits instead of going through a double, so the result is exact to the base
    // unit. "4998.5" splits into "4998" and "5"; the fraction is padded to "500000000", which
    // gives 4998500000000. A text without a point gets nine zeros, and digits past the ninth are
    // cut off.
    const auto point = text.find('.');
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    fraction.resize(9, '0');
    return std::stoll(text.substr(0, point)) * kCoin + std::stoll(fraction);
}

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

}

// Lets a Coin be the type of a test data column. The macro specializes a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Coin)

class tst_GovernanceChain : public QObject
{
    Q_OBJECT

    DevnetProcess m_devnet;
    // The test's own copy of the fixture file, read once. Expected values come from here, while
    // the chain gets the file again in init().
    Json m_fixture;
    TestWallet m_alice;
    TestWallet m_bob;

    // The data of a node-API answer, or the refusal's message as {"refused": message}.
    Json node(const QString &call, const QList<std::pair<QString, QString>> &query = {}) const
    {
        // The call is written as "module.method" and split at the first dot: "vote.getVoteStat"
        // asks module "vote" for method "getVoteStat".
        const auto dot = call.indexOf(QLatin1Char('.'));
        QUrlQuery url;
        url.addQueryItem(QStringLiteral("module"), call.left(dot));
        url.addQueryItem(QStringLiteral("method"), call.mid(dot + 1));
        for (const auto &[key, value] : query)
            url.addQueryItem(key, value);
        const auto reply = DevnetProcess::call(m_devnet.base("node") + QStringLiteral("/api/v2/mergeApi?")
                                                   + url.toString(QUrl::FullyEncoded),
                                               nullptr);
        // A missing flag counts as a refusal. The object returned here differs from a null "data",
        // which is a real answer such as "this account has no vote", so a test that expects null
        // fails on a refusal instead of passing by accident.
        if (!reply.json.value("flag", false))
            return Json{{"refused", reply.json.value("message", std::string("no answer"))}};
        return reply.json["data"];
    }

    // Asks the explorer, not the node API, but reports a refusal in the same {"refused": message}
    // form as node(). Pages are counted from 1.
    Json servers(int tab, int page) const
    {
        const auto reply = DevnetProcess::call(
            m_devnet.base("scan") + QStringLiteral("/api/v1/getMergeMinerPage?tab=%1&pageIndex=%2").arg(tab).arg(page),
            nullptr);
        return reply.json.value("flag", false) ? reply.json["data"] : Json{{"refused", reply.json["message"]}};
    }

    // Returns base units. The explorer is asked for a single address, so the first row is the
    // wallet's; a row without a balance reads as 0.
    qint64 balance(const TestWallet &wallet, qint64 instance, qint64 token) const
    {
        const auto reply = DevnetProcess::call(m_devnet.base("scan")
                                                   + QStringLiteral("/api/v1/account/balances?instanceId=%1&tokenId=%2"
                                                                    "&addressArray=%3")
                                                         .arg(instance)
                                                         .arg(token)
                                                         .arg(wallet.address),
                                               nullptr);
        return unitsOf(reply.json["data"][0].value("tokenBalance", std::string("0")));
    }

    // The height of the chain at this moment. Expectations such as height() + 100 hold only while
    // no further block has been made since the one under test.
    qint64 height() const
    {
        return m_devnet.adminGet(QStringLiteral("/admin/state")).value("blockHeight", std::int64_t(0));
    }

    // Blocks are made on request, which lets a test stop at an exact height. The first block made
    // takes in what was broadcast before it.
    void advance(qint64 blocks = 1) const { m_devnet.admin(QStringLiteral("/admin/advance"), {{"blocks", blocks}}); }

    // Signs and broadcasts a transaction to "INSTANCE"; the refusal's
    // message, or the transaction's hash prefixed by "0x" when it was taken.
    QString send(const TestWallet &from, qint64 instance, TxEventType event, InstanceType type, qint64 token,
                 qint64 value, const JsonValue &data)
    {
        // Transactions are numbered for each address, instance and token, and the next one is the
        // last known number plus 1. It is asked for anew on each send, so a test needs no counter
        // of its own. A refusal here is an object, not a number, and get() throws on it.
        const qint64 next = node(QStringLiteral("account.getTxHeight"),
                                 {{QStringLiteral("instance"), QString::number(instance)},
                                  {QStringLiteral("address"), from.address},
                                  {QStringLiteral("token"), QString::number(token)}})
                                .get<qint64>()
                            + 1;
        ChainSign::SendOptions options;
        options.contextData = data;
        options.instance = instance;
        // Source and target instance are the same: the tests send within one instance, never
        // across two.
        options.toInstance = instance;
        options.instanceType = type;
        options.txEventType = event;
        const QString mail = ChainSign::signTxSendToken(from.address, kFee, from.privateKeyHex, instance,
                                                        QDateTime::currentDateTimeUtc(), value,
                                                        QStringLiteral("INSTANCE"), token, next, options);
        const auto answer = awaitResult(Apis::broadcastMailTx(instance, mail));
        if (!answer)
            return QStringLiteral("no answer");
        // The refusal's own text is handed back, since the tests compare it word for word. None of
        // the expected refusals begins with "0x", which is what makes that prefix a sign of
        // success.
        if (!answer->ok())
            return answer->error().message;
        return q(Json::parse(answer->value().body.value_or(QString()).toStdString())["hash"].get<std::string>());
    }

    // Sends on the vote instance, while "voteInstance" in the data names the coin's instance: a
    // DRAV vote runs on 5 and names 16. The sender is both voter and beneficiary. The optional
    // amount and token replace what would follow from the units and the coin, so a test can make
    // the context disagree with the transaction.
    QString vote(const TestWallet &from, const Coin &coin, qint64 units, const QString &candidate,
                 std::optional<qint64> amount = {}, std::optional<qint64> token = {})
    {
        return send(from, kVoteInstance, TxEventType::SUPERNODE_VOTE, InstanceType::DApp, token.value_or(coin.token),
                    units,
                    dataOf({{u"voteAddress"_s, from.address},
                            {u"voteInstance"_s, coin.instance},
                            {u"beneficiaryAddress"_s, from.address},
                            {u"nominateAddress"_s, candidate},
                            {u"amount"_s, amount.value_or(units)}}));
    }

    // Spends nothing but the fee, hence token 1 and value 0. The vote is found by the hash that
    // vote() returned, and the sender is the account whose vote it has to be.
    QString cancel(const TestWallet &from, const QString &voteHash)
    {
        return send(from, kVoteInstance, TxEventType::SUPERNODE_CANCEL, InstanceType::DApp, 1, 0,
                    dataOf({{u"voteHash"_s, voteHash}}));
    }

    // The pledge is the transaction's value, so it leaves the balance along with the fee. A test
    // passes another pledge to have the candidacy refused.
    QString apply(const TestWallet &from, qint64 pledge = kPledge)
    {
        return send(from, kVoteInstance, TxEventType::SUPERNODE_CANDIDATE, InstanceType::DApp, 1, pledge,
                    dataOf({{u"candidateAddress"_s, from.address}}));
    }

    // Moves no coins: the value is 0 and the fee is paid in TOVC on the family instance. Whether
    // the wallet may join depends on its votes on the vote instance.
    QString join(const TestWallet &from)
    {
        return send(from, kFamilyInstance, TxEventType::DAO_FAMILY_LOCK, InstanceType::Token, 1, 0,
                    dataOf({{u"deviceProjectName"_s, u"Pellam"_s}, {u"walletAddress"_s, from.address}}));
    }

    // Like join(), costs the fee alone. The data names the wallet whose membership ends, here the
    // sender itself.
    QString leave(const TestWallet &from)
    {
        return send(from, kFamilyInstance, TxEventType::DAO_FAMILY_UNLOCK, InstanceType::Token, 1, 0,
                    dataOf({{u"walletAddress"_s, from.address}}));
    }

    // Takes the address from the fixture file, so the index is the candidate's place there and
    // does not shift when a test adds a candidate to the chain.
    QString candidate(int index) const { return q(m_fixture["candidates"][index]["candidateAddress"]); }

    // Null when the account has no vote in a block, whether it never voted, its vote is still
    // pending or its cancellation has been made.
    Json accountVote(const TestWallet &wallet) const
    {
        return node(QStringLiteral("vote.getAccountVote"), {{QStringLiteral("walletAddress"), wallet.address}});
    }

    // Returns -1 for an address that is not in the coin's list, so that a missing candidate is
    // told apart from a listed one with 0 votes.
    qint64 votesOf(const QString &candidateAddress, const Coin &coin) const
    {
        for (const Json &row : node(QStringLiteral("vote.getCandidateList"),
                                    {{QStringLiteral("instance"), QString::number(coin.instance)}}))
            if (row["candidateAddress"] == candidateAddress.toStdString())
                return row["voteAmount"].get<qint64>();
        return -1;
    }

    // Null when the wallet is no member of the family, otherwise its member row.
    Json member(const TestWallet &wallet) const
    {
        return node(QStringLiteral("family.getAccountLock"), {{QStringLiteral("wallet"), wallet.address}});
    }

private slots:
    void initTestCase()
    {
        // One chain process serves the whole class. Starting it is the slow part; the tests are
        // kept apart by reloading the fixture, not by a new process.
        QString error;
        QVERIFY2(startServiceTests(m_devnet, &error), qPrintable(error));
        m_fixture = DevnetProcess::fixtureFile(kFixture);
        QVERIFY(m_fixture.is_object());
        m_alice = TestWallet::alice();
        m_bob = TestWallet::bob();
    }

    // Every test starts from the fixture's state, and leaves nothing
    // pending that a later block would apply over the next one's.
    void init()
    {
        QString error;
        QVERIFY2(m_devnet.loadFixtureFile(kFixture, &error), qPrintable(error));
    }

    // Qt runs this after each data row, after a failed one or an early return too, so a broadcast
    // left pending gets its block before the next init().
    void cleanup() { advance(); }

    // The fixture's holders are wallets a test can sign for, with every
    // vote coin on the vote instance and TOVC for the family's fee.
    void fixtureHoldersAreTestWallets()
    {
        // The later tests count on these amounts: 30000 TOVC pay for a pledge of 10000, 5000 DRAV
        // for votes up to 2000, and 10 TOVC on the family instance for the fees of joining and
        // leaving.
        for (const TestWallet &wallet : {m_alice, m_bob, TestWallet::carol(),
                                         TestWallet::of("zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong")}) {
            QCOMPARE(balance(wallet, kVoteInstance, 16), 5000 * kCoin);
            QCOMPARE(balance(wallet, kVoteInstance, 1), 30000 * kCoin);
            QCOMPARE(balance(wallet, kFamilyInstance, 1), 10 * kCoin);
        }
        // candidacyJoinsTheList() expects 31 after one more candidacy, so this number and that one
        // change together.
        QCOMPARE(node(QStringLiteral("vote.getCandidateList"), {{QStringLiteral("instance"), QStringLiteral("16")}}).size(),
                 std::size_t(30));
    }

    // A vote spends its coin (and the fee in TOVC) once its block is made,
    // and shows as the account's vote, in the candidate's votes and the totals.
    void voteSpendsItsCoin_data()
    {
        QTest::addColumn<Coin>("coin");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("total");
        // The last column is the key of the coin's total in the vote statistics. A coin has its
        // own key there, so a vote added to another coin's sum would be noticed.
        QTest::newRow("TOVC") << kTovc << 100 * kCoin << "tovcVoteAmountTotal";
        QTest::newRow("DRAV") << kDrav << 1500 * kCoin << "dravVoteAmountTotal";
        QTest::newRow("SOVA at its maximum") << kSova << 1000 * kCoin << "sovaVoteAmountTotal";
    }

    void voteSpendsItsCoin()
    {
        QFETCH(Coin, coin);
        QFETCH(qint64, units);
        QFETCH(QString, total);
        const QString target = candidate(3);
        // All readings are taken before the vote, and the checks below compare differences. They
        // stay valid when the fixture's amounts change, as long as the wallet can still pay.
        const qint64 tovc = balance(m_alice, kVoteInstance, 1);
        const qint64 spent = balance(m_alice, kVoteInstance, coin.token);
        const qint64 votes = votesOf(target, coin);
        const double sum = node(QStringLiteral("vote.getVoteStat"))[total.toStdString()].get<double>();

        const QString hash = vote(m_alice, coin, units, target);
        QVERIFY2(hash.startsWith(u"0x"_s), qPrintable(hash));
        // Taken by the chain is not the same as in force: until a block is made the account still
        // shows no vote.
        QVERIFY(accountVote(m_alice).is_null());   // not in a block yet
        advance();

        const Json held = accountVote(m_alice);
        QCOMPARE(q(held["hash"]), hash);
        QCOMPARE(q(held["voteTx"]), hash);
        QCOMPARE(held["voteInstance"].get<qint64>(), coin.instance);
        QCOMPARE(held["amount"].get<qint64>(), units);
        QCOMPARE(q(held["nominateAddress"]), target);
        QCOMPARE(held["blockHeight"].get<qint64>(), height());
        // The vote is locked for 100 blocks, counted from the block that holds it and not from the
        // broadcast.
        QCOMPARE(held["unlockHeight"].get<qint64>(), height() + 100);
        QCOMPARE(votesOf(target, coin), votes + units);
        // The totals are in whole coins while votes are in base units, hence the division: 1500
        // DRAV add 1500.0, not 1500000000000. QCOMPARE compares doubles with a relative tolerance.
        QCOMPARE(node(QStringLiteral("vote.getVoteStat"))[total.toStdString()].get<double>(), sum + double(units) / kCoin);
        QCOMPARE(node(QStringLiteral("vote.getSubmitVoteStatus"), {{QStringLiteral("walletAddress"), m_alice.address}})
                     .value("isVoted", false),
                 true);
        // A TOVC vote and its fee come out of the same balance, so 100 TOVC lower it by 100.001.
        // With another coin the vote lowers that coin's balance and the fee lowers TOVC, and both
        // have to be checked.
        if (coin.token == 1) {
            QCOMPARE(balance(m_alice, kVoteInstance, 1), tovc - units - kFee);
        } else {
            QCOMPARE(balance(m_alice, kVoteInstance, coin.token), spent - units);
            QCOMPARE(balance(m_alice, kVoteInstance, 1), tovc - kFee);
        }
    }

    // A bad vote is refused at the broadcast and changes nothing.
    void badVotesAreRefused_data()
    {
        QTest::addColumn<Coin>("coin");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<int>("candidate");   // -1: an address that is no candidate
        QTest::addColumn<qint64>("amount");   // the context's amount
        QTest::addColumn<qint64>("token");
        QTest::addColumn<QString>("refusal");
        // One base unit above the limit, the smallest vote that can break it. The refusal has to
        // print all nine decimals to show the difference.
        QTest::newRow("above the DRAV maximum") << kDrav << 2000 * kCoin + 1 << 0 << 2000 * kCoin + 1 << qint64(16)
                                                << "the vote of 2000.000000001 DRAV is above the maximum of 2000 DRAV";
        // A whole coin above the limit, which also shows that a round amount is printed without
        // decimals.
        QTest::newRow("above the TOVC maximum") << kTovc << 5001 * kCoin << 0 << 5001 * kCoin << qint64(1)
                                                << "the vote of 5001 TOVC is above the maximum of 5000 TOVC";
        // The data names DRAV by its instance 16, but the transaction spends token 7.
        QTest::newRow("another coin's token") << kDrav << 10 * kCoin << 0 << 10 * kCoin << qint64(7)
                                              << "a vote with DRAV spends token 16, not 7";
        // The refusal starts with the address, so the expected text is only what follows it.
        QTest::newRow("not a candidate") << kTovc << 10 * kCoin << -1 << 10 * kCoin << qint64(1)
                                         << " is no super-node candidate";
        // The transaction spends 10 TOVC while the context claims 11; what is counted may not
        // differ from what is paid.
        QTest::newRow("amount is not the value") << kTovc << 10 * kCoin << 0 << 11 * kCoin << qint64(1)
                                                 << "a vote's \"amount\" is its value, more than 0";
        // Here value and amount agree at 0, so the refusal is about the value itself and not about
        // a mismatch.
        QTest::newRow("nothing") << kTovc << qint64(0) << 0 << qint64(0) << qint64(1)
                                 << "super-node vote: \"value\" must be above 0";
    }

    void badVotesAreRefused()
    {
        QFETCH(Coin, coin);
        QFETCH(qint64, units);
        QFETCH(int, candidate);
        QFETCH(qint64, amount);
        QFETCH(qint64, token);
        QFETCH(QString, refusal);
        // The fetched index hides the method of the same name, which is why the method is called
        // through this. For -1 Bob's address serves, as he is a wallet but no candidate.
        const QString target = candidate < 0 ? m_bob.address : this->candidate(candidate);
        // Reads the token the transaction would spend, which in the row with the wrong token is 7
        // and not the coin's 16.
        const qint64 before = balance(m_alice, kVoteInstance, token);
        const QString answer = vote(m_alice, coin, units, target, amount, token);
        QVERIFY2(answer.contains(refusal), qPrintable(answer));
        // A block is made before the checks; otherwise a vote wrongly taken would still be pending
        // and the test would pass.
        advance();
        QVERIFY(accountVote(m_alice).is_null());
        // Equal to the last base unit: in the TOVC rows this also shows that a refused broadcast
        // costs no fee.
        QCOMPARE(balance(m_alice, kVoteInstance, token), before);
    }

    // An account holds one vote: it cancels it before it votes again, for
    // the same candidate or another, and a vote waiting for its block counts.
    void oneVoteAtATime_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("inBlock");
        QTest::newRow("same candidate") << 0 << true;
        QTest::newRow("another candidate") << 1 << true;
        // Without a block the account still shows no vote, so the refusal in this row has to come
        // from the pending broadcast.
        QTest::newRow("first one still pending") << 1 << false;
    }

    void oneVoteAtATime()
    {
        QFETCH(int, second);
        QFETCH(bool, inBlock);
        const QString first = vote(m_alice, kTovc, 10 * kCoin, candidate(0));
        QVERIFY2(first.startsWith(u"0x"_s), qPrintable(first));
        if (inBlock)
            advance();
        // The second vote uses DRAV where the first used TOVC: the limit is one vote for the
        // account, not one for each coin.
        const QString again = vote(m_alice, kDrav, 10 * kCoin, candidate(second));
        QVERIFY2(again.contains(u"cancel it before voting again"_s), qPrintable(again));
        advance();
        // The first vote has to survive the refused one, and in the pending row this is the block
        // that brings it in.
        QCOMPARE(q(accountVote(m_alice)["hash"]), first);
        // Bob's vote is his own.
        QVERIFY(vote(m_bob, kTovc, 10 * kCoin, candidate(second)).startsWith(u"0x"_s));
    }

    // A cancellation is refused below the vote's unlock height and hands the
    // amount back once the chain has passed it.
    void cancelWaitsForTheUnlockHeight()
    {
        const qint64 drav = balance(m_alice, kVoteInstance, 16);
        const qint64 tovc = balance(m_alice, kVoteInstance, 1);
        const double total = node(QStringLiteral("vote.getVoteStat"))["dravVoteAmountTotal"].get<double>();
        const qint64 votes = votesOf(candidate(5), kDrav);
        const QString hash = vote(m_alice, kDrav, 1500 * kCoin, candidate(5));
        advance();
        // Read from the vote instead of computed, so the steps below follow the chain's own lock
        // length.
        const qint64 unlock = accountVote(m_alice)["unlockHeight"].get<qint64>();

        QCOMPARE(cancel(m_alice, hash), QStringLiteral("the vote %1 unlocks at height %2; the chain is at %3")
                                            .arg(hash).arg(unlock).arg(height()));
        // Stops one block short. With the vote in block H the unlock height is H + 100; the chain
        // goes from H to H + 99, where the cancellation must still be refused.
        advance(unlock - height() - 1);
        QVERIFY(cancel(m_alice, hash).contains(u"unlocks at height"_s));
        advance();
        // The height equal to the unlock height is already enough; no further block is needed.
        QCOMPARE(height(), unlock);
        const QString cancelled = cancel(m_alice, hash);
        QVERIFY2(cancelled.startsWith(u"0x"_s), qPrintable(cancelled));
        // Sent before the block with the first cancellation is made, so a pending cancellation
        // already blocks a second one.
        QCOMPARE(cancel(m_alice, hash), QStringLiteral("the vote %1 is cancelled already").arg(hash));
        advance();

        QVERIFY(accountVote(m_alice).is_null());
        QCOMPARE(balance(m_alice, kVoteInstance, 16), drav);
        // Two fees are gone, for the vote and for the cancellation that was taken. The refused
        // attempts cost nothing, and the 1500 DRAV came back in full.
        QCOMPARE(balance(m_alice, kVoteInstance, 1), tovc - 2 * kFee);
        QCOMPARE(node(QStringLiteral("vote.getVoteStat"))["dravVoteAmountTotal"].get<double>(), total);
        QCOMPARE(votesOf(candidate(5), kDrav), votes);
        // Cancelled, the account may vote again.
        QVERIFY(vote(m_alice, kSova, kCoin, candidate(5)).startsWith(u"0x"_s));
    }

    void badCancellationsAreRefused_data()
    {
        // Bob's hash exists only after he has voted inside the test, so the row can't hold it. In
        // the refusals %1 stands for Alice's address and %2 for Bob's hash.
        QTest::addColumn<QString>("hash");   // empty: Bob's vote
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a missing code") << "- -" << "no vote - - of %1";
        QTest::newRow("another account's vote") << "" << "no vote %2 of %1";
        QTest::newRow("an unknown vote") << "0xabc" << "no vote 0xabc of %1";
    }

    void badCancellationsAreRefused()
    {
        QFETCH(QString, hash);
        QFETCH(QString, refusal);
        const QString bobs = vote(m_bob, kTovc, kCoin, candidate(1));
        // Goes well past the 100 blocks of the lock, so that the unlock height can't be the reason
        // for the refusal.
        advance(200);
        const QString code = hash.isEmpty() ? bobs : hash;
        // The refusal is the same for a hash that exists but belongs to Bob as for one nobody has:
        // the vote is looked up among the sender's own.
        QCOMPARE(cancel(m_alice, code), refusal.replace(u"%1"_s, m_alice.address).replace(u"%2"_s, bobs));
    }

    // A candidacy pledges 10 000 TOVC and is listed once its block is made.
    void candidacyJoinsTheList()
    {
        const qint64 tovc = balance(m_alice, kVoteInstance, 1);
        const QString hash = apply(m_alice);
        QVERIFY2(hash.startsWith(u"0x"_s), qPrintable(hash));
        // The first candidacy is still pending, and it already rules out a second one.
        QCOMPARE(apply(m_alice), m_alice.address + u" is a candidate already"_s);
        // The list itself does not show her yet. The -1 means not listed, which a candidate
        // without votes would not give.
        QCOMPARE(votesOf(m_alice.address, kDrav), qint64(-1));
        advance();

        // One candidacy puts her in the list of each of the three coins. She comes last, after the
        // fixture's 30, with the full pledge and no votes.
        for (const Coin &coin : {kTovc, kDrav, kSova}) {
            const Json list = node(QStringLiteral("vote.getCandidateList"),
                                   {{QStringLiteral("instance"), QString::number(coin.instance)}});
            QCOMPARE(list.size(), std::size_t(31));
            QCOMPARE(q(list.back()["candidateAddress"]), m_alice.address);
            QCOMPARE(list.back()["pledgeAmount"].get<qint64>(), kPledge);
            QCOMPARE(list.back()["voteAmount"].get<qint64>(), qint64(0));
        }
        const Json mine = node(QStringLiteral("vote.getAccountSuperNodeCandidate"),
                               {{QStringLiteral("walletAddress"), m_alice.address}});
        QCOMPARE(q(mine["fromTx"]), hash);
        QCOMPARE(mine["blockHeight"].get<qint64>(), height());
        // The pledge is locked for 1000 blocks from the candidacy's block, ten times as long as a
        // vote.
        QCOMPARE(mine["lockedBlockHeight"].get<qint64>(), height() + 1000);
        // From 30000 TOVC this leaves 19999.999: the pledge, one fee, and nothing for the refused
        // second candidacy.
        QCOMPARE(balance(m_alice, kVoteInstance, 1), tovc - kPledge - kFee);
        // Asked again now that the candidacy is in a block, since the refusal above covered only
        // the pending case.
        QCOMPARE(apply(m_alice), m_alice.address + u" is a candidate already"_s);
        // Bob can vote for Alice now.
        QVERIFY(vote(m_bob, kDrav, kCoin, m_alice.address).startsWith(u"0x"_s));
    }

    void candidacyPledgesTenThousand_data()
    {
        QTest::addColumn<qint64>("pledge");
        QTest::addColumn<QString>("refusal");
        const QString notTenThousand = u"a candidacy pledges 10000 TOVC (token 1), not "_s;
        // One base unit short. Together with the next row, which pledges 10001 TOVC, it shows that
        // the pledge is an exact amount and not a minimum.
        QTest::newRow("less") << kPledge - 1 << notTenThousand;
        QTest::newRow("more") << kPledge + kCoin << notTenThousand;
        // Zero gets the message about the value instead of the one about the pledge.
        QTest::newRow("nothing") << qint64(0) << u"candidacy: \"value\" must be above 0"_s;
    }

    void candidacyPledgesTenThousand()
    {
        QFETCH(qint64, pledge);
        QFETCH(QString, refusal);
        const QString answer = apply(m_alice, pledge);
        // Compared by its beginning, because the refusal goes on with the amount that was pledged.
        QVERIFY2(answer.startsWith(refusal), qPrintable(answer));
        QVERIFY(node(QStringLiteral("vote.getAccountSuperNodeCandidate"),
                     {{QStringLiteral("walletAddress"), m_alice.address}})
                    .is_null());
    }

    // Joining takes a DRAV vote of at least 1000; a TOVC vote does not count.
    void familyJoinNeedsDravVotes_data()
    {
        QTest::addColumn<Coin>("coin");
        QTest::addColumn<qint64>("units");   // 0: no vote
        QTest::addColumn<QString>("refusal");   // empty: joins
        // The two-argument arg() used below fills both places in one pass. The second text is the
        // DRAV the chain counts for the account, without the coin's name.
        const QString below = u"joining the consensus family takes votes of at least 1000 DRAV; %1 votes with %2 DRAV"_s;
        QTest::newRow("no vote") << kDrav << qint64(0) << below.arg(TestWallet::alice().address, u"0"_s);
        // One base unit below the limit, so the refusal shows 999.999999999 and not a rounded
        // 1000.
        QTest::newRow("just short") << kDrav << 1000 * kCoin - 1
                                    << below.arg(TestWallet::alice().address, u"999.999999999"_s);
        // Enough by number but in the wrong coin; the refusal counts these votes as 0 DRAV.
        QTest::newRow("TOVC votes") << kTovc << 1500 * kCoin << below.arg(TestWallet::alice().address, u"0"_s);
        QTest::newRow("exactly 1000") << kDrav << 1000 * kCoin << "";
    }

    void familyJoinNeedsDravVotes()
    {
        QFETCH(Coin, coin);
        QFETCH(qint64, units);
        QFETCH(QString, refusal);
        // A vote of 0 would be refused itself, so the row without a vote sends none.
        if (units > 0) {
            QVERIFY(vote(m_alice, coin, units, candidate(2)).startsWith(u"0x"_s));
            advance();
        }
        const qint64 tovc = balance(m_alice, kFamilyInstance, 1);
        const QString answer = join(m_alice);
        // Made in both cases: it brings in a join that was taken, and shows for a refused one that
        // nothing was left to apply.
        advance();
        if (!refusal.isEmpty()) {
            QCOMPARE(answer, refusal);
            QVERIFY(member(m_alice).is_null());
            QCOMPARE(balance(m_alice, kFamilyInstance, 1), tovc);
            return;
        }
        QVERIFY2(answer.startsWith(u"0x"_s), qPrintable(answer));
        const Json row = member(m_alice);
        QCOMPARE(q(row["joinTx"]), answer);
        QCOMPARE(row["consensusVoteAmount"].get<qint64>(), units);
        QCOMPARE(row["requiredVoteAmount"].get<qint64>(), 1000 * kCoin);
        // The join's own block does not count as a day; the first one comes with the block after
        // it.
        QCOMPARE(row["qualifiedDays"].get<qint64>(), qint64(0));
        QCOMPARE(row["active"].get<bool>(), true);
        QCOMPARE(balance(m_alice, kFamilyInstance, 1), tovc - kFee);   // the fee only
        QCOMPARE(join(m_alice), m_alice.address + u" is a member of the consensus family already"_s);
    }

    // Leaving takes 2000 DRAV of consensus votes and 365 qualified days
    // (blocks since the join with at least 1000 DRAV of votes).
    void familyLeaveThresholds_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<qint64>("blocks");
        QTest::addColumn<QString>("refusal");
        // These votes are above the 1000 DRAV that joining and counting days take, so the 365 days
        // are reached and the votes are the one thing missing.
        QTest::newRow("votes just short") << 2000 * kCoin - 1 << qint64(365)
                                          << "takes consensus votes of at least 2000 DRAV; %1 votes with 1999.999999999 DRAV";
        // The opposite case: the votes are enough and a single day is missing.
        QTest::newRow("364 days") << 2000 * kCoin << qint64(364) << "takes 365 qualified days; %1 has 364";
        QTest::newRow("at both thresholds") << 2000 * kCoin << qint64(365) << "";
    }

    void familyLeaveThresholds()
    {
        QFETCH(qint64, units);
        QFETCH(qint64, blocks);
        QFETCH(QString, refusal);
        // Checked first, while Alice has neither a vote nor a membership, so a wallet outside the
        // family is told that and not about thresholds.
        QCOMPARE(leave(m_alice), m_alice.address + u" is no member of the consensus family"_s);
        QVERIFY(vote(m_alice, kDrav, units, candidate(4)).startsWith(u"0x"_s));
        advance();
        QVERIFY(join(m_alice).startsWith(u"0x"_s));
        // For 365 days this makes 366 blocks. The first holds the join and counts 0, and each
        // later one adds a day.
        advance(1 + blocks);   // the join's block, then the days
        QCOMPARE(member(m_alice)["qualifiedDays"].get<qint64>(), blocks);
        const qint64 tovc = balance(m_alice, kFamilyInstance, 1);
        // The thresholds are judged at the broadcast, with the days reached so far; the block that
        // would hold the leave adds nothing to them.
        const QString answer = leave(m_alice);
        advance();
        if (!refusal.isEmpty()) {
            // Compared by its end, as the row leaves out how the sentence begins. The address is
            // put in for %1.
            QVERIFY2(answer.endsWith(refusal.arg(m_alice.address)), qPrintable(answer));
            QVERIFY(member(m_alice).is_object());
            return;
        }
        QVERIFY2(answer.startsWith(u"0x"_s), qPrintable(answer));
        QVERIFY(member(m_alice).is_null());
        // Leaving costs the fee and nothing else, as joining did.
        QCOMPARE(balance(m_alice, kFamilyInstance, 1), tovc - kFee);
    }

    // Qualified days count only the blocks with at least 1000 DRAV of
    // votes: a cancelled vote stops them.
    void qualifiedDaysStopWithTheVote()
    {
        // Above the 1000 DRAV that make a day count. If the vote lands in block B, the join
        // follows in B + 1.
        const QString hash = vote(m_alice, kDrav, 1200 * kCoin, candidate(6));
        advance();
        QVERIFY(join(m_alice).startsWith(u"0x"_s));
        // Brings the chain from B to B + 100, which is exactly the vote's unlock height. With
        // fewer blocks the cancellation below would be refused.
        advance(100);
        QVERIFY(cancel(m_alice, hash).startsWith(u"0x"_s));
        advance(50);
        const Json row = member(m_alice);
        // The cancellation lands in B + 101 and the join was in B + 1, so 100 days are counted.
        // The 49 blocks after the cancellation add none.
        QCOMPARE(row["qualifiedDays"].get<qint64>(), qint64(100));   // from the join's block to the cancellation's
        // This amount follows the votes and drops to 0 with the cancellation, while
        // "consensusAmount" in the next check keeps the 1200 DRAV she joined with. The membership
        // itself stays but is no longer active.
        QCOMPARE(row["consensusVoteAmount"].get<qint64>(), qint64(0));
        QCOMPARE(row["consensusAmount"].get<qint64>(), 1200 * kCoin);
        QCOMPARE(row["active"].get<bool>(), false);
    }

    // The three totals are sums over the members as the lists show them.
    void familyTotalsMatchTheMembers()
    {
        // Adds a member of her own to the fixture's, so the totals have to include one who joined
        // by a transaction and not just those that were loaded.
        QVERIFY(vote(m_alice, kDrav, 1800 * kCoin, candidate(8)).startsWith(u"0x"_s));
        advance();
        QVERIFY(join(m_alice).startsWith(u"0x"_s));
        advance(10);
        const Json all = node(QStringLiteral("family.getAllLockList"));
        QCOMPARE(all.size(), m_fixture["families"].size() + 1);
        // Summed in base units and divided once at the end, so no rounding error builds up from
        // row to row.
        qint64 votes = 0;
        qint64 locked = 0;
        for (const Json &row : all) {
            votes += row["consensusVoteAmount"].get<qint64>();
            locked += row["consensusAmount"].get<qint64>();
        }
        QCOMPARE(node(QStringLiteral("family.getCount")).get<qint64>(), qint64(all.size()));
        // The sums are in DRAV, as the family totals page shows them.
        QCOMPARE(node(QStringLiteral("family.getSumVoteAmount")).get<double>(), double(votes) / kCoin);
        QCOMPARE(node(QStringLiteral("family.getSumConsensusAmount")).get<double>(), double(locked) / kCoin);
        QCOMPARE(q(all.back()["walletAddress"]), m_alice.address);
        // A fixture member keeps counting days from its count at the load.
        QCOMPARE(all[0]["qualifiedDays"].get<qint64>(), m_fixture["families"][0]["qualifiedDays"].get<qint64>() + 11);
    }

    // The vote list pages by 20, newest first, each row naming its coin.
    void voteListPages()
    {
        // The fixture's 27 votes fill a page of 20 and a second one of 7.
        const Json first = node(QStringLiteral("vote.getVoteList"), {{QStringLiteral("pageNum"), QStringLiteral("1")}});
        QCOMPARE(first["dataList"].size(), std::size_t(20));
        QCOMPARE(first["dataTotal"].get<qint64>(), qint64(27));
        QCOMPARE(first["pageTotal"].get<qint64>(), qint64(2));
        QCOMPARE(first["pageSize"].get<qint64>(), qint64(20));
        // Newest first means the reverse of the fixture's order: its last vote opens page 1, and
        // its first vote closes page 2.
        QCOMPARE(first["dataList"][0]["hash"].dump(), m_fixture["votes"].back()["hash"].dump());
        QCOMPARE(first["dataList"][0]["name"].get<std::string>(), std::string("SOVA"));
        const Json second = node(QStringLiteral("vote.getVoteList"), {{QStringLiteral("pageNum"), QStringLiteral("2")}});
        QCOMPARE(second["dataList"].size(), std::size_t(7));
        QCOMPARE(second["dataList"].back()["hash"].dump(), m_fixture["votes"][0]["hash"].dump());
        // A page past the end is an empty list and not a refusal, unlike page 0 below.
        QCOMPARE(node(QStringLiteral("vote.getVoteList"), {{QStringLiteral("pageNum"), QStringLiteral("3")}})["dataList"].size(),
                 std::size_t(0));
        QVERIFY(node(QStringLiteral("vote.getVoteList"), {{QStringLiteral("pageNum"), QStringLiteral("0")}})
                    .contains("refused"));
    }

    // The node flags come from the fixture ("nodeStatus" sets only the
    // addresses it names) or, for an address it does not name, from the
    // full-node instance: an activated credential, as beneficiary or owner,
    // makes a full node, enabled and online. Whether the wallet voted comes
    // from the votes.
    void voteStatus_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("status");
        QTest::newRow("holder") << TestWallet::alice().address
                                << R"({"isFullNode":true,"isEnabled":true,"isOnline":true,"isVoted":false})";
        QTest::newRow("not enabled") << TestWallet::of("zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong").address
                                     << R"({"isFullNode":true,"isEnabled":false,"isOnline":false,"isVoted":false})";
        // The test sets this address without naming "isOnline", and a flag left out has to read as
        // false.
        QTest::newRow("set afterwards") << u"NSetAfterwardsSetAfterwardsSetAft1"_s
                                        << R"({"isFullNode":true,"isEnabled":true,"isOnline":false,"isVoted":false})";
        QTest::newRow("unknown") << u"NUnknownUnknownUnknownUnknownUnkn1"_s
                                 << R"({"isFullNode":false,"isEnabled":false,"isOnline":false,"isVoted":false})";
        // The voter's address is taken from the fixture. It has no node flags, so this row shows
        // that having voted does not make an address a full node.
        QTest::newRow("fixture voter") << q(DevnetProcess::fixtureFile(kFixture)["votes"][0]["voteAddress"])
                                       << R"({"isFullNode":false,"isEnabled":false,"isOnline":false,"isVoted":true})";
        QTest::newRow("activated credential") << u"NActivatedBeneficiaryActivatedBen1"_s
                                              << R"({"isFullNode":true,"isEnabled":true,"isOnline":true,"isVoted":false})";
        QTest::newRow("its owner") << u"NActivatedOwnerActivatedOwnerActi1"_s
                                   << R"({"isFullNode":true,"isEnabled":true,"isOnline":true,"isVoted":false})";
        // The record is there but not enabled, and the answer has to be the same as for an unknown
        // address.
        QTest::newRow("applied, not activated") << u"NAppliedOnlyAppliedOnlyAppliedOnl1"_s
                                                << R"({"isFullNode":false,"isEnabled":false,"isOnline":false,"isVoted":false})";
    }

    void voteStatus()
    {
        QFETCH(QString, address);
        QFETCH(QString, status);
        // Both sections are loaded on top of the fixture for each row, also for rows that don't
        // need them. The holder's row therefore shows that a later "nodeStatus" leaves the flags
        // of other addresses alone.
        m_devnet.admin(QStringLiteral("/admin/fixture"),
                       {{"nodeStatus",
                         {{{"address", "NSetAfterwardsSetAfterwardsSetAft1"}, {"isFullNode", true}, {"isEnabled", true}}}}});
        m_devnet.admin(QStringLiteral("/admin/fixture"),
                       {{"fullNode",
                         {{"records",
                           {{{"beneficiaryAddress", "NActivatedBeneficiaryActivatedBen1"},
                             {"ownerAddress", "NActivatedOwnerActivatedOwnerActi1"},
                             {"enabled", true}},
                            {{"beneficiaryAddress", "NAppliedOnlyAppliedOnlyAppliedOnl1"}, {"enabled", false}}}}}}});
        // Compared as text, so the order of the keys counts as well as their values, and an extra
        // key would fail the test.
        QCOMPARE(q(node(QStringLiteral("vote.getSubmitVoteStatus"), {{QStringLiteral("walletAddress"), address}}).dump()),
                 status);
    }

    void voteMaxima_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("answer");
        // The maximum is in base units: 5000 TOVC times 1000000000.
        QTest::newRow("TOVC") << "1" << "5000000000000";
        QTest::newRow("DRAV") << "16" << "2000000000000";
        QTest::newRow("SOVA") << "7" << "1000000000000";
        // Votes are sent to instance 5, but no coin of a vote has that number, so it has no
        // maximum. Text that is no number gets the same refusal.
        QTest::newRow("the vote instance itself") << "5" << R"({"refused":"no votes with this instance"})";
        QTest::newRow("not a number") << "x" << R"({"refused":"no votes with this instance"})";
    }

    void voteMaxima()
    {
        QFETCH(QString, instance);
        QFETCH(QString, answer);
        // The dumped text serves for both kinds of answer, a bare number and the refusal object.
        QCOMPARE(q(node(QStringLiteral("miner.getVoteMaximum"), {{QStringLiteral("instance"), instance}}).dump()), answer);
    }

    // The node servers page by 20 in each of the four kinds.
    void nodeServersPage_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("last");
        QTest::newRow("first of 21") << 0 << 1 << 20 << false;
        QTest::newRow("second of 21") << 0 << 2 << 1 << true;
        // A page past the end is empty and marked as the last one; it is not refused.
        QTest::newRow("past the end") << 0 << 3 << 0 << true;
        QTest::newRow("DNS") << 1 << 1 << 2 << true;
        QTest::newRow("full nodes") << 2 << 1 << 3 << true;
        QTest::newRow("super nodes") << 3 << 1 << 2 << true;
    }

    void nodeServersPage()
    {
        QFETCH(int, tab);
        QFETCH(int, page);
        QFETCH(int, rows);
        QFETCH(bool, last);
        const Json answer = servers(tab, page);
        QCOMPARE(answer["content"].size(), std::size_t(rows));
        QCOMPARE(answer["last"].get<bool>(), last);
        QCOMPARE(answer["size"].get<int>(), 20);
        // The request counts pages from 1 and the answer from 0, so page 2 comes back as number 1.
        QCOMPARE(answer["number"].get<int>(), page - 1);
        for (const Json &row : answer["content"]) {
            // The fixture sorts the servers by "tab", and the answer must not pass that key on.
            QVERIFY(!row.contains("tab"));
            QVERIFY(row["maintainVoList"].is_array());
        }
    }

    void nodeServersRefuseBadPages_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("page");
        // Pages start at 1, so 0 is refused, where a page past the end is merely empty.
        QTest::newRow("tab 4") << 4 << 1;
        QTest::newRow("page 0") << 0 << 0;
    }

    void nodeServersRefuseBadPages()
    {
        QFETCH(int, tab);
        QFETCH(int, page);
        QVERIFY(servers(tab, page).contains("refused"));
    }

    // A bad section changes nothing: the chain keeps its state.
    void badFixturesChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("section");
        // Neither address is in the fixture's candidates, so the vote points to nobody. The other
        // rows each break one rule of one section: a missing name or address, a duplicate, a
        // number out of range or a wrong type.
        QTest::newRow("vote for no candidate")
            << QByteArray(R"({"votes": [{"voteInstance": 1, "voteAddress": "NX", "nominateAddress": "NY", "amount": 1}]})");
        QTest::newRow("vote coin without symbol") << QByteArray(R"({"voteCoins": [{"instance": 1, "token": 1, "maximum": 5}]})");
        QTest::newRow("candidate twice")
            << QByteArray(R"({"candidates": [{"candidateAddress": "NA"}, {"candidateAddress": "NA"}]})");
        QTest::newRow("member without address") << QByteArray(R"({"families": [{"level": 2}]})");
        QTest::newRow("server of tab 7") << QByteArray(R"({"nodeServers": [{"tab": 7}]})");
        QTest::newRow("votes not a list") << QByteArray(R"({"votes": {}})");
        QTest::newRow("negative lock") << QByteArray(R"({"voteLockBlocks": -1})");
        QTest::newRow("status not a flag") << QByteArray(R"({"nodeStatus": [{"address": "NA", "isOnline": "yes"}]})");
    }

    void badFixturesChangeNothing()
    {
        QFETCH(QByteArray, section);
        // The state after init() is the reference, taken as a whole so that a partly applied
        // section shows up wherever it left a trace.
        const Json before = m_devnet.adminGet(QStringLiteral("/admin/governance"));
        // Sent as raw bytes through call(), which gives back the status and the error text that
        // the checks need.
        const auto reply = DevnetProcess::call(m_devnet.base("admin") + QStringLiteral("/admin/fixture"), &section);
        QCOMPARE(reply.status, 400);
        QVERIFY(reply.json.value("error", std::string()).starts_with("fixture: "));
        QCOMPARE(m_devnet.adminGet(QStringLiteral("/admin/governance")).dump(), before.dump());
        // The node servers are checked through the explorer too, so the row with tab 7 must leave
        // the 21 servers of the first kind in place.
        QCOMPARE(servers(0, 1)["totalElements"].get<int>(), 21);
    }
};

QTEST_GUILESS_MAIN(tst_GovernanceChain)
#include "tst_governance_chain.moc"
