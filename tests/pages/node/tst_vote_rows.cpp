// The texts of the vote lists and the cancel's road parameters: whole
// coins cut, absent texts, the own vote's rows and which of them copy or
// act, the totals' exact shares rounded once, and what a cancel signs,
// checks and keeps.

#include "core/json/json_encoder.h"
#include "pages/node/vote_cancel.h"
#include "pages/node/vote_rows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Rows = BalanceRule::Rows;

// Balances are decimal text in whole coins, not base units: "0.002" here is the same amount as
// 2000000 units at nine decimals. The balance check in cancelBalances compares these texts with a
// fee given in coins, so a row written in base units would pass wrongly.
GetUsedTokenBalanceDetailEntity::Datum row(const QString &id, const QString &name, const QString &balance)
{
    GetUsedTokenBalanceDetailEntity::Datum datum;
    datum.tokenId = id;
    datum.tokenName = name;
    datum.tokenBalance = balance;
    return datum;
}

// QTest wants each streamed cell to have exactly the type its column was added with. Without this
// wrapper a plain 2500 would arrive as an int and not as the std::optional<double> the statistics
// columns declare.
std::optional<double> opt(double value) { return value; }

}

// addColumn and QFETCH carry these types through Qt's meta-type system. The macro specialises a
// template of the global namespace, so these lines must stay outside the anonymous namespace above
// and ahead of the test class that uses them.
Q_DECLARE_METATYPE(BalanceRule::Rows)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)

class tst_VoteRows : public QObject
{
    Q_OBJECT

private slots:
    // Units are base units, 1000000000 to a coin, and the remainder is dropped, never rounded:
    // 2500000000 is 2.5 coins and shows as "2".
    void wholeCoins_data()
    {
        QTest::addColumn<std::optional<qint64>>("units");
        QTest::addColumn<QString>("shown");
        // An amount that is missing shows as "0", unlike missing texts, which show as "- -".
        QTest::newRow("absent") << std::optional<qint64>() << u"0"_s;
        QTest::newRow("2.5 coins cut") << std::optional<qint64>(2500000000) << u"2"_s;
        // One unit short of a coin: rounding would show "1" and overstate what is held, cutting
        // gives "0".
        QTest::newRow("just under a coin") << std::optional<qint64>(999999999) << u"0"_s;
        QTest::newRow("one coin") << std::optional<qint64>(1000000000) << u"1"_s;
        // 9223372036854775807 units are 9223372036.85 coins, so the whole range of qint64 has to
        // come through without overflow or an exponent.
        QTest::newRow("largest units") << std::optional<qint64>(std::numeric_limits<qint64>::max())
                                       << u"9223372036"_s;
    }

    void wholeCoins()
    {
        QFETCH(std::optional<qint64>, units);
        QFETCH(QString, shown);
        QCOMPARE(VoteRows::wholeCoins(units), shown);
    }

    // The ten rows in order, absent texts as "- -", every row carrying the
    // vote's unlock height; the time waits as "-".
    void myVoteRows()
    {
        // The beneficiary is left unset on purpose, so the fifth value below covers a missing
        // field while voteTx covers a blank one.
        MyVoteListEntity vote;
        vote.hash = u"0xc0de"_s;
        vote.voteTx = u"   "_s;   // blank counts as absent
        vote.voteAddress = u"NVoter"_s;
        vote.nominateAddress = u"NCandidate"_s;
        vote.amount = 2500000000;
        vote.unlockHeight = 1200;
        const QList<VoteListItem> rows = VoteRows::myVote(vote, u"TOVC"_s, u"Cancel voting"_s);
        QStringList titles, values;
        for (const VoteListItem &item : rows) {
            titles << item.title;
            values << item.value;
            QCOMPARE(item.unlockHeight, qint64(1200));
        }
        // The order matters beyond the look of the page: VoteRows::Code, UnlockHeight and the
        // other enumerators are used below as indexes into this list, so a row moved here must
        // move in the enumeration too.
        QCOMPARE(titles, (QStringList{u"vote_code"_s, u"vote_instance"_s, u"vote_hash"_s, u"vote_wallet_address"_s,
                                      u"beneficiary_wallet_address"_s, u"super_node"_s, u"voting_quantity"_s,
                                      u"unlock_height"_s, u"votes_lock_time"_s, u"operate"_s}));
        // The coin name and the action's label are the caller's texts, passed through as given.
        // The amount, 2500000000 units, is cut to "2" as in wholeCoins.
        QCOMPARE(values, (QStringList{u"0xc0de"_s, u"TOVC"_s, u"- -"_s, u"NVoter"_s, u"- -"_s, u"NCandidate"_s,
                                      u"2"_s, u"1200"_s, u"-"_s, u"Cancel voting"_s}));
        // The code is read back out of the finished rows, so a cancel can name its vote from the
        // list alone.
        QCOMPARE(VoteRows::voteCode(rows), std::optional<QString>(u"0xc0de"_s));

        // With no hash and no height the rows are still all there, showing the absent text. The
        // numeric height each row carries then falls back to 0, and voteCode gives nothing, so the
        // placeholder "- -" can't be taken for a real code.
        vote.hash.reset();
        vote.unlockHeight.reset();
        const QList<VoteListItem> bare = VoteRows::myVote(vote, VoteRows::kAbsent, u"Cancel voting"_s);
        QCOMPARE(bare.at(VoteRows::Code).value, VoteRows::kAbsent);
        QCOMPARE(bare.at(VoteRows::UnlockHeight).value, VoteRows::kAbsent);
        QCOMPARE(bare.at(VoteRows::Code).unlockHeight, qint64(0));
        QCOMPARE(VoteRows::voteCode(bare), std::nullopt);
        // An empty list has no code row to read and must give nothing as well.
        QCOMPARE(VoteRows::voteCode({}), std::nullopt);
    }

    // Until the unlock time is known the last three rows wait and nothing
    // acts; then only the action row acts, and the instance, the amount
    // and the time never copy.
    void myVoteViews_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("copyable");
        QTest::addColumn<bool>("action");
        QTest::addColumn<bool>("waiting");
        // The code can be copied even while the unlock time is unknown; waiting concerns the last
        // three rows only. The enumerators are cast because the column holds an int.
        QTest::newRow("code") << int(VoteRows::Code) << false << true << false << false;
        QTest::newRow("instance") << int(VoteRows::Instance) << true << false << false << false;
        QTest::newRow("super node") << int(VoteRows::SuperNode) << true << true << false << false;
        QTest::newRow("amount") << int(VoteRows::Amount) << true << false << false << false;
        QTest::newRow("height waits") << int(VoteRows::UnlockHeight) << false << false << false << true;
        QTest::newRow("height known") << int(VoteRows::UnlockHeight) << true << true << false << false;
        QTest::newRow("time waits") << int(VoteRows::UnlockTime) << false << false << false << true;
        QTest::newRow("time known") << int(VoteRows::UnlockTime) << true << false << false << false;
        QTest::newRow("action waits") << int(VoteRows::Operate) << false << false << false << true;
        QTest::newRow("action known") << int(VoteRows::Operate) << true << false << true << false;
    }

    // The vote has its hash, candidate and height set, so for the rows tested here a false
    // copyable comes from the kind of row or from waiting, not from an absent text.
    void myVoteViews()
    {
        QFETCH(int, index);
        QFETCH(bool, loaded);
        QFETCH(bool, copyable);
        QFETCH(bool, action);
        QFETCH(bool, waiting);
        MyVoteListEntity vote;
        vote.hash = u"0xc0de"_s;
        vote.nominateAddress = u"NCandidate"_s;
        vote.unlockHeight = 10;
        const VoteRowView view = VoteRows::myVoteView(VoteRows::myVote(vote, u"TOVC"_s, u"Cancel"_s).at(index), loaded);
        QCOMPARE(view.copyable, copyable);
        QCOMPARE(view.action, action);
        QCOMPARE(view.waiting, waiting);
    }

    // An absent text is not worth copying.
    void absentTextNeverCopies()
    {
        // Row 0 is the code row, which copies when it has a text, and loaded is true. That leaves
        // the missing hash as the one reason for it not to copy.
        const VoteRowView view = VoteRows::myVoteView(VoteRows::myVote({}, u"TOVC"_s, u"Cancel"_s).at(0), true);
        QCOMPARE(view.value, VoteRows::kAbsent);
        QVERIFY(!view.copyable);
    }

    // Each total is cut to a whole number; its share of the three is worked
    // out exactly and rounded half up once; totals of nothing give "--".
    void statistics_data()
    {
        QTest::addColumn<std::optional<double>>("tovc");
        QTest::addColumn<std::optional<double>>("drav");
        QTest::addColumn<std::optional<double>>("sova");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("shares");
        // The three add up to 4500: 2500 of it is 55.555...%, shown as 55.56%, 1500 is 33.33% and
        // 500 is 11.11%.
        QTest::newRow("canned totals") << opt(2500) << opt(1500) << opt(500) << QStringList{"2500", "1500", "500"}
                                       << QStringList{"55.56%", "33.33%", "11.11%"};
        // A sum of zero can't be divided by, so the shares show "--" while the values still show
        // "0".
        QTest::newRow("all zero") << opt(0) << opt(0) << opt(0) << QStringList{"0", "0", "0"}
                                  << QStringList{"--", "--", "--"};
        QTest::newRow("all absent") << std::optional<double>() << std::optional<double>() << std::optional<double>()
                                    << QStringList{"0", "0", "0"} << QStringList{"--", "--", "--"};
        // A zero part of a sum that isn't zero is a real share, "0.00%", and not "--".
        QTest::newRow("DRAV zero") << opt(1) << opt(0) << opt(3) << QStringList{"1", "0", "3"}
                                   << QStringList{"25.00%", "0.00%", "75.00%"};
        // The shares come from the uncut totals: 0.5 of 1 is 50%, although the value beside it
        // shows "0". Cutting first would leave a sum of zero and "--" everywhere.
        QTest::newRow("fractions cut, shares exact") << opt(0.5) << opt(0.25) << opt(0.25)
                                                     << QStringList{"0", "0", "0"}
                                                     << QStringList{"50.00%", "25.00%", "25.00%"};
        // The sum is 8000, the absent total counting as 0. 1 of it is 0.0125%, shown as 0.01%, and
        // 7999 is 99.9875%, shown as 99.99%.
        QTest::newRow("half a hundredth rounds up") << opt(1) << opt(7999) << std::optional<double>()
                                                    << QStringList{"1", "7999", "0"}
                                                    << QStringList{"0.01%", "99.99%", "0.00%"};
        // 0.1 + 0.2 in binary floating point is not 0.3; exactly, the parts are thirds and sixths.
        QTest::newRow("no binary drift") << opt(0.1) << opt(0.2) << opt(0.3) << QStringList{"0", "0", "0"}
                                         << QStringList{"16.67%", "33.33%", "50.00%"};
        // A double can't hold 2^53 + 1, so the literal itself becomes 9007199254740992, the value
        // expected here. All its digits must show, with no exponent.
        QTest::newRow("beyond 2^53") << opt(9007199254740993.0) << opt(0) << opt(0)
                                     << QStringList{"9007199254740992", "0", "0"}
                                     << QStringList{"100.00%", "0.00%", "0.00%"};
        // Infinity and NaN count as 0, so the sum is 1 and the middle total has all of it. Were
        // they added in, no share could be worked out.
        QTest::newRow("not finite counts nothing") << opt(std::numeric_limits<double>::infinity()) << opt(1)
                                                   << opt(std::numeric_limits<double>::quiet_NaN())
                                                   << QStringList{"0", "1", "0"}
                                                   << QStringList{"0.00%", "100.00%", "0.00%"};
    }

    void statistics()
    {
        QFETCH(std::optional<double>, tovc);
        QFETCH(std::optional<double>, drav);
        QFETCH(std::optional<double>, sova);
        QFETCH(QStringList, values);
        QFETCH(QStringList, shares);
        VoteAmountTotalEntity totals;
        totals.tovcVoteAmountTotal = tovc;
        totals.dravVoteAmountTotal = drav;
        totals.sovaVoteAmountTotal = sova;
        // Dividing by this field instead of the sum of the three would turn the 55.56% of the
        // first case into about 2%.
        totals.voteAmountTotal = 123456;   // not shown, not used
        const QList<VoteListItem> rows = VoteRows::statistics(totals);
        QStringList titles, shownValues, shownShares;
        for (const VoteListItem &item : rows) {
            titles << item.title;
            shownValues << item.value;
            shownShares << item.share;
            QCOMPARE(item.unlockHeight, qint64(0));
        }
        QCOMPARE(titles, (QStringList{u"tovc_vote_count"_s, u"drav_vote_count"_s, u"sova_vote_count"_s}));
        QCOMPARE(shownValues, values);
        QCOMPARE(shownShares, shares);
    }

    // A whole of zero or less, or a negative part, gives "--" instead of a misleading percentage.
    // Anything else is part times 100 over whole, with two decimals.
    void shareText_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole zero") << "5" << "0" << "--";
        QTest::newRow("whole negative") << "5" << "-1" << "--";
        QTest::newRow("part negative") << "-1" << "5" << "--";
        QTest::newRow("all of it") << "7" << "7" << "100.00%";
        QTest::newRow("a third") << "1" << "3" << "33.33%";
        QTest::newRow("two thirds round up") << "2" << "3" << "66.67%";
        QTest::newRow("tiny part") << "1" << "1000000" << "0.00%";
        // 1 of 20000 is exactly 0.005%, the tie that half up turns into 0.01%; rounding half to
        // even would give 0.00%.
        QTest::newRow("exactly half a hundredth") << "1" << "20000" << "0.01%";
        QTest::newRow("different scales") << "0.125" << "1" << "12.50%";
    }

    void shareText()
    {
        QFETCH(QString, part);
        QFETCH(QString, whole);
        QFETCH(QString, shown);
        // The parsed values are dereferenced unchecked, so every part and whole in the table must
        // be a valid number.
        QCOMPARE(VoteRows::shareText(*Decimal::parse(part), *Decimal::parse(whole)), shown);
    }

    void placeholder()
    {
        const QList<VoteListItem> rows = VoteRows::statisticsPlaceholder();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().title, u"vote_total"_s);
        QCOMPARE(rows.first().value, u"0"_s);
        QCOMPARE(rows.first().share, QString());
    }

    void voteCard()
    {
        AllVoteListEntity::DataList vote;
        vote.hash = u"0xc0de"_s;
        vote.amount = 999999999;
        const VoteCardView card = VoteCardView::of(vote);
        QCOMPARE(card.hashText, u"0xc0de"_s);
        QCOMPARE(card.nameText, VoteRows::kAbsent);
        QCOMPARE(card.voteTxText, VoteRows::kAbsent);
        QCOMPARE(card.unlockHeightText, VoteRows::kAbsent);
        QCOMPARE(card.amountText, u"0"_s);
        vote.name = u"DRAV"_s;
        // Height 0 is a value and shows as "0"; only a missing height shows as "- -".
        vote.unlockHeight = 0;
        QCOMPARE(VoteCardView::of(vote).nameText, u"DRAV"_s);
        QCOMPARE(VoteCardView::of(vote).unlockHeightText, u"0"_s);
    }

    // A cancel is a DApp SUPERNODE_CANCEL of value 0 on instance 5 naming
    // the vote by its code, with the gate that asks again; it keeps a
    // record of kind 10 only when the coin voted with is cached.
    void cancelIntent_data()
    {
        QTest::addColumn<std::optional<qint64>>("tokenId");
        QTest::newRow("coin cached") << std::optional<qint64>(16);
        QTest::newRow("coin not cached") << std::optional<qint64>();
    }

    void cancelIntent()
    {
        QFETCH(std::optional<qint64>, tokenId);
        // The pair is the coin voted with, its name and its cached token id if there is one. The
        // last argument is the fee in base units: 2000000 is 0.002 coins.
        const GovernanceAction action = VoteCancel::action(u"0xc0de"_s, {u"DRAV"_s, tokenId}, 2000000);
        const TransactionIntent intent = action.intent(u"NVoter"_s, WalletSecrets{});
        QCOMPARE(intent.instance, qint64(5));
        QCOMPARE(intent.broadcastInstance, qint64(5));
        QCOMPARE(intent.sign.instance, qint64(5));
        QCOMPARE(intent.sign.toInstance, qint64(5));
        QCOMPARE(intent.sign.instanceType, InstanceType::DApp);
        QCOMPARE(intent.sign.txEventType, TxEventType::SUPERNODE_CANCEL);
        // The token is 1 although the vote was made in DRAV, token 16: the coin voted with appears
        // only in the kept record below.
        QCOMPARE(intent.token, qint64(1));
        QCOMPARE(intent.heightToken, qint64(1));
        QCOMPARE(intent.receiver, u"INSTANCE"_s);
        QCOMPARE(intent.amount, Decimal(0));
        QCOMPARE(intent.gas, std::optional<qint64>(2000000));
        QCOMPARE(intent.pending, TransactionIntent::PendingStyle::HashAndTime);
        // The comparison is on the exact JSON text, so an extra field in the context or another
        // spelling of the key fails here.
        QCOMPARE(JsonEncoder::standard().convert(action.context), uR"({"voteHash":"0xc0de"})"_s);
        QCOMPARE(action.resultFlag, u"isVote"_s);
        QCOMPARE(intent.record.has_value(), tokenId.has_value());
        // Without a cached coin there is no record, and reading through the empty optional would
        // be undefined.
        if (tokenId) {
            QCOMPARE(intent.record->tansType, qint64(10));
            QCOMPARE(intent.record->instanceName, u"VOTE"_s);
            QCOMPARE(intent.record->instanceId, qint64(5));
            QCOMPARE(intent.record->tokenName, u"DRAV"_s);
            QCOMPARE(intent.record->tokenId, *tokenId);
        }
    }

    // The fee alone must be covered, by the last TOVC row; exactly the fee passes.
    void cancelBalances_data()
    {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no TOVC row") << Rows{row(u"16"_s, u"DRAV"_s, u"50"_s)} << u"tovc_not_enough"_s;
        // One base unit short of the 0.002 fee, the smallest shortfall there can be at nine
        // decimals.
        QTest::newRow("below the fee") << Rows{row(u"1"_s, u"TOVC"_s, u"0.001999999"_s)} << u"tovc_not_enough"_s;
        QTest::newRow("exactly the fee") << Rows{row(u"1"_s, u"TOVC"_s, u"0.002"_s)} << QString();
        // The rows share an id and a name, and the later balance of 0 replaces the 9 before it;
        // they are neither added up nor is the larger one taken.
        QTest::newRow("the last TOVC row counts") << Rows{row(u"1"_s, u"TOVC"_s, u"9"_s), row(u"1"_s, u"TOVC"_s, u"0"_s)}
                                                  << u"tovc_not_enough"_s;
    }

    void cancelBalances()
    {
        QFETCH(Rows, rows);
        QFETCH(QString, refusal);
        const GovernanceAction action = VoteCancel::action(u"0xc0de"_s, {u"TOVC"_s, 1}, 2000000);
        // The fee is built as 2000000 with nine decimals, which is 0.002 in coins, the unit the
        // rows use. No refusal is turned into an empty key, matching the QString() in the table.
        const auto refused = action.balances.refusal(rows, Decimal(BigInteger(2000000), 9));
        QCOMPARE(refused ? refused->key : QString(), refusal);
    }

    // The result is the unlock height less the last block and isn't clamped at zero: 10 - 500
    // gives -490. A height of 0, which the rows carry when a vote has none, therefore comes out
    // negative and not as a wait.
    void blocksToWait_data()
    {
        QTest::addColumn<qint64>("unlock");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("blocks");
        QTest::newRow("at the height") << qint64(500) << qint64(500) << qint64(0);
        QTest::newRow("one to go") << qint64(501) << qint64(500) << qint64(1);
        QTest::newRow("past it") << qint64(10) << qint64(500) << qint64(-490);
        QTest::newRow("no unlock height") << qint64(0) << qint64(500) << qint64(-500);
    }

    void blocksToWait()
    {
        QFETCH(qint64, unlock);
        QFETCH(qint64, last);
        QFETCH(qint64, blocks);
        QCOMPARE(VoteCancel::blocksToWait(unlock, last), blocks);
    }
};

// The tests run on a QCoreApplication with no window system, so nothing added to this class may
// need a GUI or QML.
QTEST_GUILESS_MAIN(tst_VoteRows)

#include "tst_vote_rows.moc"
