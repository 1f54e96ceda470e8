#pragma once

#include "net/json_record.h"

#include <optional>

// The members of one consensus-family member, shared by the family list's
// rows and the current account's membership. Vote amounts are in DRAV in
// 10^-9 coin.
struct ChainHomologyMember
{
    std::optional<QString> deviceProjectName;   // the device project joined under
    std::optional<QString> walletAddress;
    std::optional<QString> joinTx;
    std::optional<qint64> joinBlockHeight;
    std::optional<qint64> consensusVoteAmount;
    std::optional<qint64> consensusAmount;
    std::optional<qint64> requiredVoteAmount;   // the minimum votes
    std::optional<qint64> qualifiedDays;        // cumulative days qualified
    std::optional<qint64> level;
    std::optional<bool> active;                 // consensus in effect; null counts as not

    static constexpr auto memberFields()
    {
        using E = ChainHomologyMember;
        return std::make_tuple(field("deviceProjectName", &E::deviceProjectName),
                               field("walletAddress", &E::walletAddress), field("joinTx", &E::joinTx),
                               field("joinBlockHeight", &E::joinBlockHeight),
                               field("consensusVoteAmount", &E::consensusVoteAmount),
                               field("consensusAmount", &E::consensusAmount),
                               field("requiredVoteAmount", &E::requiredVoteAmount),
                               field("qualifiedDays", &E::qualifiedDays), field("level", &E::level),
                               field("active", &E::active));
    }
};

// The current account's consensus-family membership (the service answers
// null when it has not joined).
struct ChainHomologyEntity : ChainHomologyMember
{
    static constexpr auto jsonFields() { return memberFields(); }
    static ChainHomologyEntity fromJson(const Json &json) { return JsonRecord::read<ChainHomologyEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
