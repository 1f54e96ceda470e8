#pragma once

#include "net/models/chain_homology_entity.h"
#include "transfer/governance_action.h"

#include <QString>

#include <optional>

// The consensus family's two chain actions and the rules around them,
// declared once for the family screens: a join that names the device
// project and the wallet, a leave that names the wallet; both move no
// coins and pay the fee in TOVC on the family's instance.
namespace ConsensusFamily {

constexpr qint64 kInstance = 28;
constexpr qint64 kJoinVotes = 1000;   // whole DRAV a joining wallet votes with at least
constexpr qint64 kLeaveVotes = 2000;  // DRAV of consensus votes a leaving member holds at least
constexpr qint64 kLeaveDays = 365;    // qualified days a leaving member has at least
inline const QString kProjectName = QStringLiteral("Pellam");

GovernanceAction join(const QString &address, qint64 gas);
GovernanceAction leave(const QString &address, qint64 gas);

// The contexts as the confirmation dialogs show them.
QString joinContextText(const QString &address);
// A leave names the membership by its join transaction.
QString leaveContextText(const QString &joinTx);

// The vote check of a join, given the wallet's vote in 10^-9 DRAV (none:
// the node has no vote record, which passes): the refusal's toast key, or
// nothing. The vote counts in whole DRAV, its fraction cut.
std::optional<QString> joinVoteRefusal(const std::optional<qint64> &voteUnits);
// The two local checks of a leave, votes first: the refusal's toast key,
// or nothing. The votes compare exactly, fraction and all.
std::optional<QString> leaveRefusal(const ChainHomologyMember &member);

// 10^-9 DRAV as whole DRAV, the fraction cut ("1999").
QString wholeDrav(const std::optional<qint64> &units);

}
