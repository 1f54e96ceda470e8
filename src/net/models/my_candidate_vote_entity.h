/*
 * Holds one candidacy record, read and written through the single field table in jsonFields. Every
 * member is optional, so a missing height or amount can be told apart from 0.
 */
#pragma once

#include "net/json_record.h"

#include <optional>

// The current account's super-node candidacy.
struct MyCandidateVoteEntity
{
    std::optional<QString> candidateAddress;
    std::optional<qint64> pledgeAmount;
    std::optional<qint64> blockHeight;
    std::optional<qint64> lockedBlockHeight;
    std::optional<QString> fromTx;   // the application transaction
    // Holds no value, false or true; testing the optional itself is also true for a stored false,
    // so compare the value.
    std::optional<bool> submitPrivateKey;

    static constexpr auto jsonFields()
    {
        using E = MyCandidateVoteEntity;
        return std::make_tuple(field("candidateAddress", &E::candidateAddress),
                               field("pledgeAmount", &E::pledgeAmount), field("blockHeight", &E::blockHeight),
                               field("lockedBlockHeight", &E::lockedBlockHeight), field("fromTx", &E::fromTx),
                               field("submitPrivateKey", &E::submitPrivateKey));
    }
    static MyCandidateVoteEntity fromJson(const Json &json) { return JsonRecord::read<MyCandidateVoteEntity>(json); }
    Json toJson() const { return JsonRecord::write(*this); }
};
