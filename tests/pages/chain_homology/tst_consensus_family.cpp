// The consensus family's rules without a chain: what a join and a leave
// sign, keep and show, the thresholds at their boundaries, the balance
// rule, the membership card's texts and the totals' figures.

#include "core/json/json_encoder.h"
#include "pages/chain_homology/chain_homology_total_controller.h"
#include "pages/chain_homology/consensus_family.h"
#include "pages/chain_homology/family_row.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Rows = BalanceRule::Rows;

const QString kAddress = u"NAliceAliceAliceAliceAliceAlice12"_s;
constexpr qint64 kGas = 1000000;
constexpr qint64 kCoin = 1000000000;

GetUsedTokenBalanceDetailEntity::Datum row(const QString &id, const QString &name, const QString &balance)
{
    GetUsedTokenBalanceDetailEntity::Datum datum;
    datum.tokenId = id;
    datum.tokenName = name;
    datum.tokenBalance = balance;
    return datum;
}

ChainHomologyMember member(std::optional<qint64> votes, std::optional<qint64> days)
{
    ChainHomologyMember m;
    m.consensusVoteAmount = votes;
    m.qualifiedDays = days;
    return m;
}

using Units = std::optional<qint64>;

}

Q_DECLARE_METATYPE(BalanceRule::Rows)
Q_DECLARE_METATYPE(Units)

class tst_ConsensusFamily : public QObject
{
    Q_OBJECT

private slots:
    // Both actions go to the family's instance as a Token transaction to
    // "INSTANCE" that moves nothing, with the gate that asks again, and
    // keep a "CF" record of their own kind.
    void intents_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::addColumn<int>("event");
        QTest::addColumn<qint64>("tansType");
        QTest::addColumn<QString>("context");
        QTest::newRow("join") << false << int(TxEventType::DAO_FAMILY_LOCK) << qint64(14)
                              << uR"({"deviceProjectName":"Pellam","walletAddress":"%1"})"_s.arg(kAddress);
        QTest::newRow("leave") << true << int(TxEventType::DAO_FAMILY_UNLOCK) << qint64(15)
                               << uR"({"walletAddress":"%1"})"_s.arg(kAddress);
    }

    void intents()
    {
        QFETCH(bool, leave);
        QFETCH(int, event);
        QFETCH(qint64, tansType);
        QFETCH(QString, context);
        const GovernanceAction action = leave ? ConsensusFamily::leave(kAddress, kGas) : ConsensusFamily::join(kAddress, kGas);
        QCOMPARE(JsonEncoder::standard().convert(action.context), context);
        QCOMPARE(action.resultFlag, u"isLock"_s);
        const TransactionIntent intent = action.intent(kAddress, WalletSecrets{});
        QCOMPARE(intent.instance, qint64(28));
        QCOMPARE(intent.broadcastInstance, qint64(28));
        QVERIFY(intent.sign.instance == 28);
        QVERIFY(intent.sign.toInstance == 28);
        QVERIFY(intent.sign.instanceType == InstanceType::Token);
        QCOMPARE(int(*intent.sign.txEventType), event);
        QCOMPARE(intent.receiver, u"INSTANCE"_s);
        QCOMPARE(intent.token, qint64(1));
        QCOMPARE(intent.amount.toString(), u"0"_s);
        QVERIFY(intent.gas == kGas);
        QVERIFY(intent.pending == TransactionIntent::PendingStyle::HashAndTime);
        QCOMPARE(intent.gate.failureDialog->rightButton, u"verification_again"_s);
        QVERIFY(intent.record);
        QCOMPARE(intent.record->tansType, tansType);
        QCOMPARE(intent.record->instanceName, u"CF"_s);
        QCOMPARE(intent.record->instanceId, qint64(28));
        QCOMPARE(intent.record->tokenName, u"TOVC"_s);
        QCOMPARE(intent.record->tokenId, qint64(1));
    }

    // Only the fee leaves the wallet: a TOVC balance equal to it passes,
    // one base unit less is refused, as are rows without TOVC of token 1.
    void balanceRule_data()
    {
        QTest::addColumn<bool>("leave");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("refusal");
        const auto tovc = [](const QString &balance) { return row(u"1"_s, u"TOVC"_s, balance); };
        for (const bool leave : {false, true}) {
            const char *action = leave ? "leave" : "join";
            QTest::addRow("%s: the fee exactly", action) << leave << Rows{tovc(u"0.001"_s)} << "";
            QTest::addRow("%s: one unit short", action) << leave << Rows{tovc(u"0.000999999"_s)} << "tovc_not_enough";
            QTest::addRow("%s: no TOVC of token 1", action)
                << leave << Rows{row(u"16"_s, u"DRAV"_s, u"5000"_s), row(u"7"_s, u"TOVC"_s, u"9"_s)} << "tovc_not_enough";
            QTest::addRow("%s: no rows", action) << leave << Rows{} << "tovc_not_enough_web";
        }
    }

    void balanceRule()
    {
        QFETCH(bool, leave);
        QFETCH(Rows, rows);
        QFETCH(QString, refusal);
        const GovernanceAction action = leave ? ConsensusFamily::leave(kAddress, kGas) : ConsensusFamily::join(kAddress, kGas);
        const auto refused = action.balances.refusal(rows, Decimal(BigInteger(kGas), 9));
        QCOMPARE(refused ? refused->key : QString(), refusal);
    }

    // The join's vote counts in whole DRAV, its fraction cut; a wallet the
    // node has no vote record for passes (the chain checks again).
    void joinVote_data()
    {
        QTest::addColumn<Units>("units");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no vote record") << Units() << "";
        QTest::newRow("a vote of nothing") << Units(0) << "vote_amount_limit";
        QTest::newRow("999.999999999 DRAV, cut to 999") << Units(1000 * kCoin - 1) << "vote_amount_limit";
        QTest::newRow("1000 DRAV") << Units(1000 * kCoin) << "";
        QTest::newRow("1000.5 DRAV") << Units(1000 * kCoin + kCoin / 2) << "";
    }

    void joinVote()
    {
        QFETCH(Units, units);
        QFETCH(QString, refusal);
        QCOMPARE(ConsensusFamily::joinVoteRefusal(units).value_or(QString()), refusal);
    }

    // Leaving needs 2000 DRAV of consensus votes, compared exactly, then
    // 365 qualified days; what the node leaves out counts 0.
    void leaveChecks_data()
    {
        QTest::addColumn<Units>("votes");
        QTest::addColumn<Units>("days");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("at both") << Units(2000 * kCoin) << Units(365) << "";
        QTest::newRow("above both") << Units(5000 * kCoin) << Units(800) << "";
        QTest::newRow("1999.999999999 DRAV") << Units(2000 * kCoin - 1) << Units(365) << "vote_amount_limit_than";
        QTest::newRow("364 days") << Units(2000 * kCoin) << Units(364) << "day_limit_than";
        QTest::newRow("both short: votes first") << Units(kCoin) << Units(0) << "vote_amount_limit_than";
        QTest::newRow("no votes given") << Units() << Units(400) << "vote_amount_limit_than";
        QTest::newRow("no days given") << Units(2000 * kCoin) << Units() << "day_limit_than";
    }

    void leaveChecks()
    {
        QFETCH(Units, votes);
        QFETCH(Units, days);
        QFETCH(QString, refusal);
        QCOMPARE(ConsensusFamily::leaveRefusal(member(votes, days)).value_or(QString()), refusal);
    }

    // The numbers 28 stand bare, every text in double quotes.
    void displayContexts()
    {
        QCOMPARE(ConsensusFamily::joinContextText(kAddress),
                 uR"({"instanceType": "Token", "eventType": "DAO_FAMILY_LOCK", "referrerInstance": 28, "referrerTx": "", )"
                 uR"("crossToInstance": 28, "data": {"deviceProjectName": "Pellam", "walletAddress": "%1"}, )"
                 uR"("txMark": {"clientName": "", "osName": ""}})"_s.arg(kAddress));
        QCOMPARE(ConsensusFamily::leaveContextText(u"0x5e11"_s),
                 uR"({"instanceType": "Token", "eventType": "DAO_FAMILY_UNLOCK", "referrerInstance": 28, "referrerTx": "", )"
                 uR"("crossToInstance": 28, "data": {"hash": "0x5e11"}, "txMark": {"clientName": "", "osName": ""}})"_s);
    }

    // A card shows what the node gave, votes in whole DRAV; what it left
    // out reads "-" (or the empty text where a copy would copy nothing).
    void cards()
    {
        FamilyItem item;
        item.serial = 2;
        item.member.deviceProjectName = u"Pellam"_s;
        item.member.walletAddress = kAddress;
        item.member.joinTx = u"0x5e11"_s;
        item.member.consensusVoteAmount = 2000 * kCoin - 1;
        item.member.requiredVoteAmount = 1000 * kCoin;
        item.member.qualifiedDays = 365;
        item.member.level = 2;
        item.member.active = true;
        item.own = true;
        FamilyRow shown = FamilyRow::of(item, u" day(s)"_s);
        QCOMPARE(shown.serialText, u"2"_s);
        QCOMPARE(shown.projectText, u"Pellam"_s);
        QCOMPARE(shown.addressText, kAddress);
        QCOMPARE(shown.joinTxText, u"0x5e11"_s);
        QCOMPARE(shown.votesText, u"1999 DRAV"_s);
        QCOMPARE(shown.requiredText, u"1000 DRAV"_s);
        QCOMPARE(shown.daysText, u"365 day(s)"_s);
        QCOMPARE(shown.levelText, u"2"_s);
        QCOMPARE(shown.statusKey, u"str_effective"_s);
        QVERIFY(shown.showUnlock);

        shown = FamilyRow::of(FamilyItem{{}, 1, false}, u" day(s)"_s);
        QCOMPARE(shown.projectText, u"-"_s);
        QCOMPARE(shown.addressText, QString());
        QCOMPARE(shown.joinTxText, QString());
        QCOMPARE(shown.votesText, u"0 DRAV"_s);
        QCOMPARE(shown.requiredText, u"0 DRAV"_s);
        QCOMPARE(shown.daysText, u"-"_s);
        QCOMPARE(shown.levelText, u"-"_s);
        QCOMPARE(shown.statusKey, u"str_invalidation"_s);
        QVERIFY(!shown.showUnlock);
    }

    // A figure stands as the node wrote it, all its digits and no
    // grouping; no figure at all reads "--", never "null" or "nan".
    void figures_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("count of nothing") << "0" << "0";
        QTest::newRow("large sum") << "4000000000000123" << "4000000000000123";
        QTest::newRow("beyond 64 bits") << "18446744073709551615" << "18446744073709551615";
        QTest::newRow("fraction") << "1500.5" << "1500.5";
        QTest::newRow("text") << R"("12,5")" << "12,5";
        QTest::newRow("null") << "null" << "--";
        QTest::newRow("empty text") << R"("")" << "--";
        QTest::newRow("object") << R"({"sum":1})" << "--";
        QTest::newRow("flag") << "true" << "--";
    }

    void figures()
    {
        QFETCH(QString, answer);
        QFETCH(QString, text);
        QCOMPARE(ChainHomologyTotalController::figureText(Json::parse(answer.toStdString())), text);
    }
};

QTEST_GUILESS_MAIN(tst_ConsensusFamily)
#include "tst_consensus_family.moc"
