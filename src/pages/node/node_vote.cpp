/*
 * Turns a coin, the typed votes and the service's figures into what the vote form shows, refuses
 * or sends, and keeps no state between calls. The form runs the typed votes through checkVotes,
 * then the server's answer through statusRefusal, and only then builds the action with vote, which
 * names the balance rows that must cover the votes and the fee. Coins are told apart by exact
 * name, and a name other than TOVC or DRAV is handled as SOVA.
 */
#include "pages/node/node_vote.h"

#include "core/amount.h"
#include "core/wallet_pwd_util.h"
#include "net/context_data.h"
#include "net/models/wallet_node_vote_entity.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace NodeVote {

namespace {

// These names are compared exactly and also pick the balance rows in vote. The controller spells
// DRAV out itself, so a change here has to be made there too.
const QString kTovc = u"TOVC"_s;
const QString kDrav = u"DRAV"_s;
const QString kSova = u"SOVA"_s;
constexpr qint64 kUnitsPerCoin = 1000000000;

// Four decimals, cut; below 0.0001 every significant decimal (the value
// holds at most 18); 0 gives "0.0000".
QString assetText(const Decimal &value)
{
    // Works on the printed digits, so nothing is rounded: 12.34567 gives 12.3456, 5 gives 5.0000,
    // and 0.00001234 comes back whole because its first four decimals are zeros.
    const QString plain = value.toString();
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = point < 0 ? plain : plain.left(point);
    const QString fraction = point < 0 ? QString() : plain.mid(point + 1);
    const bool tiny = (whole == u"0"_s || whole == u"-0"_s) && fraction.left(4) == u"0000"_s && !fraction.isEmpty();
    if (tiny)
        return plain;
    return whole + u'.' + fraction.left(4).leftJustified(4, u'0');
}

}

QStringList coins() { return {kTovc, kDrav, kSova}; }

CacheTypes cacheTypesOf(const QString &coin)
{
    // The order is candidate, marker, maximum. The nine numbers are all different, so no two coins
    // share a row kind.
    if (coin == kTovc)
        return {2, 6, 5};
    if (coin == kDrav)
        return {3, 7, 1};
    return {4, 8, 9};
}

QString iconOf(const QString &coin)
{
    if (coin == kTovc)
        return u"images/tovc_icon.png"_s;
    if (coin == kDrav)
        return u"images/drav_icon.png"_s;
    return u"images/sova_icon.png"_s;
}

Refusal shortOf(const QString &coin)
{
    if (coin == kTovc)
        return {u"tovc_not_enough"_s};
    if (coin == kDrav)
        return {u"drav_not_enough"_s};
    return {u"muvo_not_enough"_s, {kSova}};
}

QString label(const Candidate &candidate)
{
    // Integer division cuts toward zero and the remainder keeps the sign, hence the two branches
    // below: 1500000000 units give 1 and a rest of half a coin, so 2, and -1500000000 give -2. An
    // absent amount shows as (0).
    const qint64 units = candidate.voteAmount.value_or(0);
    qint64 coins = units / kUnitsPerCoin;
    const qint64 rest = units % kUnitsPerCoin;
    if (rest >= kUnitsPerCoin / 2)
        ++coins;
    else if (rest <= -kUnitsPerCoin / 2)
        --coins;
    return u"("_s + QString::number(coins) + u")"_s + candidate.candidateAddress.value_or(QString());
}

QList<Candidate> offered(const QString &coin, QList<Candidate> candidates)
{
    if (coin == kDrav && candidates.size() > kDravRows)
        return candidates.mid(1, kDravRows);
    return candidates;
}

std::optional<Refusal> checkVotes(const TypedAmount &votes, const std::optional<Decimal> &balance, qint64 maxVotes,
                                  const QString &coin)
{
    // The text is tested before the balance, so a malformed number is reported even when the
    // balance could not be read.
    if (!WalletPwdUtil::isPositiveInteger(votes.text()))
        return Refusal{u"votes_must_integer"_s};
    if (!balance)
        return Refusal{BalanceRule::kUnreadable};
    switch (votes.within({.balance = *balance}).problem()) {
    case TypedAmount::Problem::None:
        break;
    case TypedAmount::Problem::NotAboveZero:
        return Refusal{u"votes_cannot_be"_s};
    default:
        // Above the balance, or more digits than any balance holds.
        return shortOf(coin);
    }
    // The limit itself passes: with a maximum of 100, 100 votes go through and 101 are refused.
    // While the maximum is still 0, a positive number of votes is refused here.
    if (*votes.coins() > Decimal(maxVotes))
        return Refusal{u"votes_num_max"_s, {QString::number(maxVotes)}};
    return std::nullopt;
}

std::optional<QString> statusRefusal(const VoteStatusDataEntity &status)
{
    // The order decides which reason the user sees. A status with no flags at all passes this
    // first test and is refused as not_fullnode by the next.
    if (status.isVoted.value_or(false))
        return u"voted"_s;
    if (!status.isFullNode.value_or(false))
        return u"not_fullnode"_s;
    if (!status.isEnabled.value_or(false))
        return u"not_enable_node"_s;
    if (!status.isOnline.value_or(false))
        return u"not_online_node"_s;
    return std::nullopt;
}

qint64 wholeCoins(double units)
{
    if (!std::isfinite(units))
        return 0;
    // 2999999999 units give 2 coins. A value too large for qint64 becomes the limit on its own
    // side instead of wrapping round.
    const auto coins = Decimal::fromDouble(units).movePoint(-9).integerPart().toInt64();
    return coins.value_or(units < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max());
}

QString expectedCapacity(qint64 maxVotes, const std::optional<double> &dravTotal, qint64 devices)
{
    const double total = dravTotal.value_or(0.0);
    if (devices == 0 || total == 0.0 || !std::isfinite(total))
        return kNoFigure;
    // (maxVotes x 13000 x devices + 6000 x total) / (total x devices), over
    // one denominator so that the cut is of the exact sum.
    const Decimal exactTotal = Decimal::fromDouble(total);
    // The total is split into an integer and a power of ten to keep the sum exact. With 100 votes,
    // 4 devices and a total of 2.5, held as 25 at scale 1, the numerator is 52150000 and the
    // denominator 100, which gives 521500.
    const BigInteger totalUnits = exactTotal.unscaled();
    const BigInteger totalScale = BigInteger::pow10(exactTotal.scale());
    const BigInteger numerator = BigInteger(maxVotes) * BigInteger(13000) * BigInteger(devices) * totalScale
                                 + BigInteger(6000) * totalUnits;
    const BigInteger denominator = totalUnits * BigInteger(devices);
    constexpr int kPlaces = 18;
    // Scaled up before the division, because an integer quotient taken first would lose the
    // decimals.
    const BigInteger scaled = (numerator * BigInteger::pow10(kPlaces)).quotient(denominator);
    return assetText(Decimal(scaled, kPlaces));
}

GovernanceAction vote(const Ballot &ballot)
{
    const qint64 units = GasFeeUtil::convertToTovcByDecimal(ballot.votes).integerPart().toInt64().value_or(0);
    GovernanceAction action;
    action.instance = kInstance;
    action.instanceType = InstanceType::DApp;
    action.eventType = TxEventType::SUPERNODE_VOTE;
    action.token = ballot.token;
    action.amount = ballot.votes;
    action.context = ContextData::of(
            WalletNodeVoteEntity{ballot.voter, ballot.voteInstance, ballot.voter, ballot.candidate, units});
    action.gas = ballot.gas;
    // The fresh rows are told apart by name alone; the fee is always TOVC.
    const Refusal shortCoin = shortOf(ballot.coin);
    action.balances.mustList({BalanceRow::byName(kTovc), BalanceRow::byName(kDrav), BalanceRow::byName(kSova)},
                             shortCoin);
    // TOVC pays votes and fee from one row, so both are checked as one sum: 10 votes with a fee of
    // 1 need 11. With another coin the TOVC row answers for the fee alone and the coin's row for
    // the votes, each with its own refusal.
    if (ballot.coin == kTovc) {
        action.balances.mustCoverWithFee(BalanceRow::byName(kTovc), ballot.votes, shortCoin);
    } else {
        action.balances.mustCoverWithFee(BalanceRow::byName(kTovc), Decimal(0), shortOf(kTovc));
        action.balances.mustCover(BalanceRow::byName(ballot.coin == kDrav ? kDrav : kSova), ballot.votes, shortCoin);
    }
    action.record = {8, u"VOTE"_s, kInstance, ballot.coin, ballot.token};
    action.resultFlag = u"isVote"_s;
    action.onePerWallet = true;
    action.sentAgainKey = u"vote_sent_again"_s;
    action.sentAgainArgs = {ballot.votes.toString(), ballot.coin, ballot.candidate};
    return action;
}

}
