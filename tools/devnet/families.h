#pragma once

#include "fixture_answers.h"
#include "ledger.h"
#include "super_nodes.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The consensus family (instance 28, "CF", Token): a wallet that votes
// with at least 1000 DRAV joins it (DAO_FAMILY_LOCK, value 0 to
// "INSTANCE", the data {"deviceProjectName": "Pellam", "walletAddress": the
// sender}) and leaves it (DAO_FAMILY_UNLOCK, the data {"walletAddress": the
// sender}) once it votes with at least 2000 DRAV and has 365 qualified days.
// Neither moves coins; both pay the fee. A qualified day is a block since
// the join during which the member voted with at least 1000 DRAV (one block
// stands for one day, as in the free lock). The DRAV votes are the
// super-node book's. The node API's "family" methods answer from this
// state. Thread-safe.
class FamilyBook
{
public:
    static constexpr std::int64_t kInstance = 28;
    static constexpr std::int64_t kGas = 1000000;                   // 0.001 TOVC
    static constexpr std::int64_t kJoinVotes = 1000 * 1000000000LL;   // DRAV base units
    static constexpr std::int64_t kLeaveVotes = 2000 * 1000000000LL;
    static constexpr std::int64_t kLeaveDays = 365;

    FamilyBook(Ledger &ledger, const SuperNodeBook &votes);

    using Answer = BookAnswer;
    // The answer of a node-API call of the module "family"; nothing for another call.
    std::optional<Answer> answer(const std::string &call, const FixtureAnswers::Param &param) const;

    // The fixture's "families" section, when it has one, replaces the
    // members: [{"walletAddress", "deviceProjectName", "joinTx",
    // "joinBlockHeight", "consensusAmount", "qualifiedDays" (counted up to
    // the load), "level"}]. Throws std::runtime_error on a bad one,
    // changing nothing.
    void loadFixture(const Json &fixture);
    Json state() const;

private:
    struct Member
    {
        std::string address;
        std::string project;
        std::string joinTx;
        std::int64_t joinHeight = 0;
        std::int64_t consensusAmount = 0;   // the DRAV votes it joined with
        std::int64_t level = 1;
        std::int64_t qualifiedBefore = 0;   // days counted before accrueFrom
        std::int64_t accrueFrom = 0;
    };
    struct Request
    {
        std::optional<Member> join;
        bool leave = false;
        std::string refusal;
    };

    Request read(const ChainTx &tx) const;
    std::optional<std::string> check(const ChainTx &tx, std::int64_t blockHeight);
    std::int64_t apply(const ChainTx &tx, std::int64_t blockHeight);
    const Member *memberAt(const std::string &address) const;
    std::int64_t qualifiedDays(const Member &member, std::int64_t height) const;
    Json rowOf(const Member &member, std::int64_t height) const;

    Ledger &m_ledger;
    const SuperNodeBook &m_votes;
    mutable std::mutex m_mutex;
    std::vector<Member> m_members;   // in the order they joined
    std::set<std::string> m_pendingJoins;
    std::set<std::string> m_pendingLeaves;
};
