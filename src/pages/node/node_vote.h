#pragma once

#include "core/decimal.h"
#include "net/models/super_node_vote_list_entity.h"
#include "net/models/vote_status_data_entity.h"
#include "transfer/balance_rule.h"
#include "transfer/governance_action.h"
#include "transfer/typed_amount.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The super-node vote's rules, apart from the screen: the coins it is cast
// with and their cache rows, the candidate menu's rows, the checks before
// the wallet asks the server and the password, the expected DRAV capacity
// and the vote's road parameters.
namespace NodeVote {

using Candidate = SuperNodeVoteListEntity::Data;
using Refusal = BalanceRule::Refusal;

// Votes are transactions of this instance, whichever coin they spend.
constexpr qint64 kInstance = 5;
// The DRAV menu shows at most this many candidates.
constexpr qsizetype kDravRows = 21;

// The coins a vote is cast with, in the menu's order.
QStringList coins();

// The vote cache's row kinds of a coin: its candidates, the marker whose
// time is the age of that list, and its maximum. Every coin but TOVC and
// DRAV shares the third set.
struct CacheTypes
{
    qint64 candidate = 0;
    qint64 marker = 0;
    qint64 maximum = 0;
};
CacheTypes cacheTypesOf(const QString &coin);

// The coin's picture, as the kit names its assets.
QString iconOf(const QString &coin);

// What refuses votes the coin's balance does not cover.
Refusal shortOf(const QString &coin);

// A menu row: the votes received in whole coins (nearest, halves away from
// zero) in parentheses, then the address.
QString label(const Candidate &candidate);

// The candidates the menu offers: above 21 DRAV candidates, the 2nd to the
// 22nd, as the chain ranks them (its first is the node that produces).
QList<Candidate> offered(const QString &coin, QList<Candidate> candidates);

// The checks of the typed votes, in order: a whole number, a balance that
// could be read, not 0, within the balance shown, within the maximum. The
// first refusal, or nothing.
std::optional<Refusal> checkVotes(const TypedAmount &votes, const std::optional<Decimal> &balance, qint64 maxVotes,
                                  const QString &coin);

// What the server's vote status refuses (an absent flag counts false): a
// vote in force first, then not a full node, not activated, not online.
std::optional<QString> statusRefusal(const VoteStatusDataEntity &status);

// The maximum the service gives in 10^-9 coin, as whole coins (cut).
qint64 wholeCoins(double units);

// The expected DRAV production capacity: maxVotes / dravTotal x 13000 +
// 6000 / devices, four decimals cut. "--" where it is undefined (no
// devices, no DRAV votes), never a figure of a division by zero.
QString expectedCapacity(qint64 maxVotes, const std::optional<double> &dravTotal, qint64 devices);
inline const QString kNoFigure = QStringLiteral("--");

// A vote on the candidate with the coin of instance `voteInstance` and
// token `token`: the votes leave that coin, the fee is TOVC.
struct Ballot
{
    QString voter;
    QString coin;
    qint64 voteInstance = 0;
    qint64 token = 1;
    QString candidate;
    Decimal votes;
    std::optional<qint64> gas;
};
GovernanceAction vote(const Ballot &ballot);

}
