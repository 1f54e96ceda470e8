// The vote's rules without a screen or a chain: the checks of the typed
// votes and of the server's vote status, the candidate menu's rows, the
// expected DRAV capacity (never a figure of a division by zero) and the
// balance rule the road applies to the fresh rows.

#include "core/json/json_encoder.h"
#include "pages/node/node_vote.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Rows = BalanceRule::Rows;

// Builds fresh balance rows from name and balance pairs. Token ids count up from 1 in list order,
// and repeated names are kept as separate rows, which the "later row of a name wins" case of
// balanceRule relies on.
Rows rows(const QList<std::pair<QString, QString>> &named)
{
    Rows list;
    qint64 token = 1;
    for (const auto &[name, balance] : named) {
        GetUsedTokenBalanceDetailEntity::Datum row;
        row.tokenId = QString::number(token++);
        row.tokenName = name;
        row.tokenBalance = balance;
        list << row;
    }
    return list;
}

// The middle value is the same for every candidate, so the tests' expectations depend on the
// address and the votes alone. The votes are in base units, 1000000000 to a coin.
NodeVote::Candidate candidate(const QString &address, std::optional<qint64> votes)
{
    return {address, qint64(1000), votes};
}

}

// Test data columns carry their cells by meta-type, so the types used in addColumn and QFETCH are
// declared here, at global scope and ahead of the class that uses them.
Q_DECLARE_METATYPE(BalanceRule::Rows)
Q_DECLARE_METATYPE(VoteStatusDataEntity)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)

class tst_NodeVoteRules : public QObject
{
    Q_OBJECT

private slots:
    // The typed votes against the balance shown and the maximum, in the
    // order the form checks them: the first that fails is the one told.
    void checkVotes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<qint64>("maxVotes");
        QTest::addColumn<QString>("coin");
        QTest::addColumn<QString>("refusal");   // key, then its argument after "|"
        QTest::newRow("empty") << "" << "100" << qint64(50) << "TOVC" << "votes_must_integer";
        QTest::newRow("decimal") << "1.5" << "100" << qint64(50) << "TOVC" << "votes_must_integer";
        // Ten decimals, one more than a coin's nine. Cutting the text to nine first would leave 0
        // and give votes_cannot_be instead.
        QTest::newRow("below the base unit") << "0.0000000001" << "100" << qint64(50) << "TOVC"
                                             << "votes_must_integer";
        // The value would be a whole 3, but the point alone makes the text no integer.
        QTest::newRow("trailing point") << "3." << "100" << qint64(50) << "TOVC" << "votes_must_integer";
        QTest::newRow("zero") << "0" << "100" << qint64(50) << "TOVC" << "votes_cannot_be";
        QTest::newRow("zeros") << "000" << "100" << qint64(50) << "DRAV" << "votes_cannot_be";
        QTest::newRow("leading zeros pass") << "007" << "100" << qint64(50) << "TOVC" << "";
        QTest::newRow("equal to balance") << "40" << "40" << qint64(50) << "TOVC" << "";
        QTest::newRow("one above balance, TOVC") << "41" << "40" << qint64(50) << "TOVC" << "tovc_not_enough";
        // The balance is one base unit short of 41, so a comparison that rounded it to whole coins
        // would wrongly let the votes pass.
        QTest::newRow("above balance, DRAV") << "41" << "40.999999999" << qint64(50) << "DRAV" << "drav_not_enough";
        // TOVC and DRAV have refusal keys of their own; here the general key is told with the
        // coin's name as its argument.
        QTest::newRow("above balance, SOVA") << "41" << "40" << qint64(50) << "SOVA" << "muvo_not_enough|SOVA";
        // 60 exceeds both the balance of 40 and the maximum of 50, so the row fixes which of the
        // two is told.
        QTest::newRow("balance checked before maximum") << "60" << "40" << qint64(50) << "TOVC" << "tovc_not_enough";
        QTest::newRow("above maximum") << "51" << "100" << qint64(50) << "TOVC" << "votes_num_max|50";
        QTest::newRow("equal to maximum") << "50" << "100" << qint64(50) << "TOVC" << "";
        // A maximum of 0 is not read as "no limit": one vote, well within the balance, is refused
        // with 0 as the argument.
        QTest::newRow("maximum not known yet") << "1" << "100" << qint64(0) << "DRAV" << "votes_num_max|0";
        // Eighty nines fit no 64-bit integer. The typed number must still compare as larger than
        // the balance, neither wrapping round nor being refused as no integer.
        QTest::newRow("more digits than any balance") << QString(80, u'9') << "100" << qint64(50) << "TOVC"
                                                      << "tovc_not_enough";
    }

    void checkVotes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, balance);
        QFETCH(qint64, maxVotes);
        QFETCH(QString, coin);
        QFETCH(QString, refusal);
        // The parsed balance is dereferenced at once, so every balance cell in the table has to be
        // a valid decimal number.
        const auto refused
                = NodeVote::checkVotes(TypedAmount::fromField(typed), *Decimal::parse(balance), maxVotes, coin);
        // Key and arguments are joined into one string so that a single column can state both, as
        // in "votes_num_max|50". It stays empty when nothing is refused, which equals the empty
        // cell of a passing row.
        QString told;
        if (refused) {
            told = refused->key;
            for (const QVariant &arg : refused->args)
                told += u'|' + arg.toString();
        }
        QCOMPARE(told, refusal);
    }

    // The vote status: a vote in force wins over every other flag; absent
    // flags count false.
    void statusRefusal_data()
    {
        // The flags stand in the order full node, activated, online, voted. The first three refuse
        // when false, the last when true.
        QTest::addColumn<VoteStatusDataEntity>("status");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("may vote") << VoteStatusDataEntity{true, true, true, false} << "";
        // All four flags would refuse here, so the row passes only if the vote in force is looked
        // at first.
        QTest::newRow("voted, not a full node") << VoteStatusDataEntity{false, false, false, true} << "voted";
        QTest::newRow("not a full node") << VoteStatusDataEntity{false, true, true, false} << "not_fullnode";
        QTest::newRow("not activated") << VoteStatusDataEntity{true, false, true, false} << "not_enable_node";
        QTest::newRow("offline") << VoteStatusDataEntity{true, true, false, false} << "not_online_node";
        QTest::newRow("online absent") << VoteStatusDataEntity{true, true, std::nullopt, std::nullopt}
                                       << "not_online_node";
        // An absent voted flag does not refuse, so the first requirement that fails, being a full
        // node, is the one told.
        QTest::newRow("all absent") << VoteStatusDataEntity{} << "not_fullnode";
    }

    void statusRefusal()
    {
        QFETCH(VoteStatusDataEntity, status);
        QFETCH(QString, refusal);
        QCOMPARE(NodeVote::statusRefusal(status).value_or(QString()), refusal);
    }

    // Votes in whole coins, nearest, halves away from zero.
    void label_data()
    {
        QTest::addColumn<std::optional<qint64>>("votes");
        QTest::addColumn<QString>("label");
        QTest::newRow("1.5 up") << std::optional<qint64>(1500000000) << "(2)NAddr";
        QTest::newRow("1.4 down") << std::optional<qint64>(1400000000) << "(1)NAddr";
        QTest::newRow("0.5 up") << std::optional<qint64>(500000000) << "(1)NAddr";
        QTest::newRow("below half") << std::optional<qint64>(499999999) << "(0)NAddr";
        QTest::newRow("negative half") << std::optional<qint64>(-1500000000) << "(-2)NAddr";
        QTest::newRow("absent") << std::optional<qint64>() << "(0)NAddr";
        // 9223372036854775807 units are 9223372036.85 coins, which round up to 9223372037. Adding
        // half a coin to the 64-bit number before dividing would overflow on this row.
        QTest::newRow("largest") << std::optional<qint64>(std::numeric_limits<qint64>::max())
                                 << "(9223372037)NAddr";
    }

    void label()
    {
        QFETCH(std::optional<qint64>, votes);
        QFETCH(QString, label);
        QCOMPARE(NodeVote::label(candidate(u"NAddr"_s, votes)), label);
    }

    void labelOfAbsentAddress() { QCOMPARE(NodeVote::label({}), u"(0)"_s); }

    // Only DRAV is cut, and only above 21: the 2nd to the 22nd.
    void offered_data()
    {
        QTest::addColumn<QString>("coin");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("first");   // the server's position of the first row shown
        QTest::newRow("DRAV 30") << "DRAV" << 30 << 21 << 2;
        // The shortest list that is cut: only the first candidate goes, leaving positions 2 to 22.
        QTest::newRow("DRAV 22") << "DRAV" << 22 << 21 << 2;
        QTest::newRow("DRAV 21") << "DRAV" << 21 << 21 << 1;
        // No row is shown, so the last cell is a filler that the test does not read.
        QTest::newRow("DRAV 0") << "DRAV" << 0 << 0 << 0;
        QTest::newRow("TOVC 30") << "TOVC" << 30 << 30 << 1;
        QTest::newRow("SOVA 1000") << "SOVA" << 1000 << 1000 << 1;
    }

    void offered()
    {
        QFETCH(QString, coin);
        QFETCH(int, count);
        QFETCH(int, shown);
        QFETCH(int, first);
        QList<NodeVote::Candidate> all;
        // Each address carries its position, N1, N2 and so on, so the kept rows show where in the
        // full list they came from.
        for (int n = 1; n <= count; ++n)
            all << candidate(u"N%1"_s.arg(n), qint64(n));
        const auto kept = NodeVote::offered(coin, all);
        QCOMPARE(kept.size(), shown);
        // first() and last() may not be called on an empty list. With 30 DRAV candidates the ends
        // must be N2 and N22, since 2 + 21 - 1 = 22.
        if (shown > 0) {
            QCOMPARE(kept.first().candidateAddress.value(), u"N%1"_s.arg(first));
            QCOMPARE(kept.last().candidateAddress.value(), u"N%1"_s.arg(first + shown - 1));
        }
    }

    // maxVotes / dravTotal x 13000 + 6000 / devices, four decimals cut,
    // and "--" where a divisor is 0 or absent.
    void expectedCapacity_data()
    {
        QTest::addColumn<qint64>("maxVotes");
        QTest::addColumn<std::optional<double>>("dravTotal");
        QTest::addColumn<qint64>("devices");
        QTest::addColumn<QString>("text");
        using Total = std::optional<double>;
        QTest::newRow("devices 0") << qint64(5000) << Total(1500.0) << qint64(0) << "--";
        QTest::newRow("DRAV total 0") << qint64(5000) << Total(0.0) << qint64(1280) << "--";
        QTest::newRow("DRAV total absent") << qint64(5000) << Total() << qint64(1280) << "--";
        QTest::newRow("both 0") << qint64(0) << Total(0.0) << qint64(0) << "--";
        // 5000 / 1500 x 13000 = 43333.33..., 6000 / 1280 = 4.6875
        QTest::newRow("figure") << qint64(5000) << Total(1500.0) << qint64(1280) << "43338.0208";
        // A zero maximum is only a dividend, so a figure is still given: 0 + 6000 / 3, padded to
        // four decimals.
        QTest::newRow("maximum 0") << qint64(0) << Total(1500.0) << qint64(3) << "2000.0000";
        // The cut is of the exact sum: 1/3 x 13000 + 6000/3 = 6333.333...
        QTest::newRow("thirds") << qint64(1) << Total(3.0) << qint64(3) << "6333.3333";
        // 1 / 0.1 x 13000 + 6000 / 6000 = 130001. The double 0.1 is slightly above a tenth, so
        // exact arithmetic on its binary value would fall just short and be cut to 130000.9999.
        QTest::newRow("fractional total") << qint64(1) << Total(0.1) << qint64(6000) << "130001.0000";
        // 6000 / 6000000000000 is 0.000000001. Four decimals would show it as zero, so a sum this
        // small keeps its digits instead.
        QTest::newRow("tiny") << qint64(0) << Total(1.0) << qint64(6000000000000LL) << "0.000000001";
    }

    void expectedCapacity()
    {
        QFETCH(qint64, maxVotes);
        QFETCH(std::optional<double>, dravTotal);
        QFETCH(qint64, devices);
        QFETCH(QString, text);
        QCOMPARE(NodeVote::expectedCapacity(maxVotes, dravTotal, devices), text);
    }

    // The maximum in whole coins, cut.
    void wholeCoins_data()
    {
        QTest::addColumn<double>("units");
        QTest::addColumn<qint64>("coins");
        QTest::newRow("exact") << 5000000000000.0 << qint64(5000);
        // One unit short of two coins counts as one; rounding up would allow a vote above the
        // maximum.
        QTest::newRow("cut") << 1999999999.0 << qint64(1);
        QTest::newRow("below one") << 999999999.0 << qint64(0);
        // 1e40 units are 1e31 coins, more than a qint64 holds. The result stops at the largest
        // value, because converting such a double directly is undefined in C++.
        QTest::newRow("beyond 64 bits") << 1e40 << std::numeric_limits<qint64>::max();
    }

    void wholeCoins()
    {
        QFETCH(double, units);
        QFETCH(qint64, coins);
        QCOMPARE(NodeVote::wholeCoins(units), coins);
    }

    // The fresh rows are matched by name; the fee (0.5 here) is TOVC.
    void balanceRule_data()
    {
        QTest::addColumn<QString>("coin");
        QTest::addColumn<Rows>("fresh");
        QTest::addColumn<QString>("refusal");
        // The ballot is for 100 votes, so votes and fee come to exactly 100.5; equality is enough.
        QTest::newRow("TOVC covers votes and fee") << "TOVC" << rows({{"TOVC", "100.5"}}) << "";
        QTest::newRow("TOVC short of the fee") << "TOVC" << rows({{"TOVC", "100.4999"}}) << "tovc_not_enough";
        // Both balances are exactly at their limits. The rows have ids 1 and 2 while the ballot's
        // token is 3, so the pass also shows that ids are not what is matched.
        QTest::newRow("DRAV fine") << "DRAV" << rows({{"TOVC", "0.5"}, {"DRAV", "100"}}) << "";
        QTest::newRow("DRAV with TOVC below fee") << "DRAV" << rows({{"TOVC", "0.4"}, {"DRAV", "1000"}})
                                                  << "tovc_not_enough";
        QTest::newRow("DRAV short") << "DRAV" << rows({{"TOVC", "1"}, {"DRAV", "99"}}) << "drav_not_enough";
        QTest::newRow("SOVA short") << "SOVA" << rows({{"TOVC", "1"}, {"SOVA", "99"}}) << "muvo_not_enough";
        // The earlier 500 would cover the 100 votes. The rows are neither added up nor is the
        // first one kept.
        QTest::newRow("later row of a name wins") << "DRAV" << rows({{"TOVC", "1"}, {"DRAV", "500"}, {"DRAV", "1"}})
                                                  << "drav_not_enough";
        // TOVC for the fee is missing as well, yet the refusal names the coin voted with.
        QTest::newRow("none of the three, DRAV") << "DRAV" << rows({{"MUVO", "1000"}}) << "drav_not_enough";
        QTest::newRow("none of the three, TOVC") << "TOVC" << rows({{"MUVO", "1000"}}) << "tovc_not_enough";
        // An empty list has its own key, distinct from a list that merely lacks the names.
        QTest::newRow("no rows") << "SOVA" << Rows() << "tovc_not_enough_web";
    }

    void balanceRule()
    {
        QFETCH(QString, coin);
        QFETCH(Rows, fresh);
        QFETCH(QString, refusal);
        NodeVote::Ballot ballot{u"NVoter"_s, coin, 3, 3, u"NCandidate"_s, Decimal(100), 500000000};
        // 500000000 with a scale of 9 is 0.5, the same fee the ballot carries in base units.
        const auto refused = NodeVote::vote(ballot).balances.refusal(fresh, Decimal(BigInteger(500000000), 9));
        QCOMPARE(refused ? refused->key : QString(), refusal);
    }

    // The vote's road parameters: instance 5 as a DApp, the coin's token,
    // the context in its order, the record of kind 8.
    void voteAction()
    {
        // 16 is the vote instance and 7 the coin's token. They differ from each other and from the
        // fixed 5, so a mix-up between them fails a comparison.
        NodeVote::Ballot ballot{u"NVoter"_s, u"DRAV"_s, 16, 7, u"NCandidate"_s, Decimal(12), 1000000};
        const GovernanceAction action = NodeVote::vote(ballot);
        QCOMPARE(action.instance, qint64(5));
        QCOMPARE(action.instanceType, InstanceType::DApp);
        QCOMPARE(action.eventType, TxEventType::SUPERNODE_VOTE);
        QCOMPARE(action.token, qint64(7));
        QCOMPARE(action.amount, Decimal(12));
        QCOMPARE(action.gas, std::optional<qint64>(1000000));
        // Compared as text, so the order of the keys counts too. The amount is in base units here,
        // 12 x 1000000000, while the action's own amount stays 12 coins.
        QCOMPARE(JsonEncoder::standard().convert(action.context),
                 uR"({"voteAddress":"NVoter","voteInstance":16,"beneficiaryAddress":"NVoter",)"
                 uR"("nominateAddress":"NCandidate","amount":12000000000})"_s);
        // The record is dereferenced below; a failed QVERIFY leaves the test before that happens.
        QVERIFY(action.record);
        QCOMPARE(action.record->tansType, qint64(8));
        QCOMPARE(action.record->instanceName, u"VOTE"_s);
        QCOMPARE(action.record->instanceId, qint64(5));
        QCOMPARE(action.record->tokenName, u"DRAV"_s);
        QCOMPARE(action.record->tokenId, qint64(7));
        QCOMPARE(action.resultFlag, u"isVote"_s);
    }
};

// Runs on a core application without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(tst_NodeVoteRules)
#include "tst_node_vote_rules.moc"
