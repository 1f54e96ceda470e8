/*
 * Turns one membership record and its place in the list into the texts a card shows, keeping no
 * state between calls. Absent optional fields become "-" or an empty string, so each text of the
 * row is set whatever the record lacks.
 */
#include "pages/chain_homology/family_row.h"

#include "pages/chain_homology/consensus_family.h"

using namespace Qt::StringLiterals;

FamilyRow FamilyRow::of(const FamilyItem &item, const QString &dayText)
{
    const ChainHomologyListEntity::Data &member = item.member;
    FamilyRow row;
    row.serialText = QString::number(item.serial);
    row.projectText = member.deviceProjectName.value_or(u"-"_s);
    row.addressText = member.walletAddress.value_or(QString());
    row.joinTxText = member.joinTx.value_or(QString());
    row.votesText = ConsensusFamily::wholeDrav(member.consensusVoteAmount) + u" DRAV"_s;
    row.requiredText = ConsensusFamily::wholeDrav(member.requiredVoteAmount) + u" DRAV"_s;
    row.daysText = member.qualifiedDays ? QString::number(*member.qualifiedDays) + dayText : u"-"_s;
    row.levelText = member.level ? QString::number(*member.level) : u"-"_s;
    // A record without an active flag counts as inactive and gets "str_invalidation".
    row.statusKey = member.active.value_or(false) ? u"str_effective"_s : u"str_invalidation"_s;
    row.showUnlock = item.own;
    return row;
}
