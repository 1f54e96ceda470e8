#pragma once

#include "chain_event.h"
#include "fixture_answers.h"
#include "ledger.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The super-node instance (5, "VOTE", DApp): candidates, votes and their
// cancellation. Every transaction goes to "INSTANCE" with a DApp context:
// - SUPERNODE_CANDIDATE pledges 10 000 TOVC (token 1) with the data
//   {"candidateAddress": the sender}; the candidate is listed once applied.
// - SUPERNODE_VOTE spends its value in the coin of the data's
//   "voteInstance" (a vote coin: TOVC, DRAV or SOVA; the token of the
//   transaction is that coin's), with the data {"voteAddress": the sender,
//   "voteInstance", "beneficiaryAddress", "nominateAddress": a candidate,
//   "amount": the value}; at most the coin's maximum, and an account holds
//   one vote at a time: it cancels before it votes again.
// - SUPERNODE_CANCEL (value 0, token 1) names the sender's vote by its code
//   ({"voteHash": the vote transaction's hash}); it is refused below the
//   vote's unlock height and hands the amount back once applied.
// On this chain one block stands for one day of the pledge's period. The
// node API's "vote" and "miner" methods answer from this state. Thread-safe;
// it never calls the ledger while it holds its own lock.
class SuperNodeBook
{
public:
    static constexpr std::int64_t kInstance = 5;
    static constexpr std::int64_t kGas = 1000000;                    // 0.001 TOVC
    static constexpr std::int64_t kPledge = 10000 * 1000000000LL;    // 10 000 TOVC
    static constexpr std::int64_t kPledgeBlocks = 1000;              // the pledge's 1000 days
    static constexpr std::int64_t kDefaultVoteLockBlocks = 100;      // ten minutes of 6-second blocks
    static constexpr std::int64_t kVoteCheckBlocks = 1200;           // the vote check runs every two hours
    static constexpr std::int64_t kBlockSeconds = 6;
    static constexpr std::int64_t kPageSize = 20;

    // Whether an address holds an activated full-node credential (the
    // full-node instance's state); such an address may vote.
    using FullNodeCheck = std::function<bool(const std::string &address)>;

    SuperNodeBook(Ledger &ledger, FullNodeCheck activatedFullNode);

    using Answer = BookAnswer;
    // The answer of a node-API call of the modules "vote" and "miner";
    // nothing for another call.
    std::optional<Answer> answer(const std::string &call, const FixtureAnswers::Param &param) const;

    // The fixture's sections, those it has: "voteCoins" ([{"instance",
    // "token", "symbol", "maximum"}], the maximum in base units),
    // "candidates" ([{"candidateAddress", "pledgeAmount", "blockHeight",
    // "lockedBlockHeight", "fromTx", "submitPrivateKey"}]), "votes"
    // ([{"voteInstance", "voteAddress", "beneficiaryAddress",
    // "nominateAddress", "amount", "hash", "blockHeight", "unlockHeight"}]),
    // "voteLockBlocks" (a new vote's unlock height above its block) replace
    // the book's; "nodeStatus" ([{"address", "isFullNode", "isEnabled",
    // "isOnline"}]) sets the status of each address it names, over what the
    // full-node instance says of it. Throws
    // std::runtime_error on a bad section, changing nothing.
    void loadFixture(const Json &fixture);
    Json state() const;

    // The DRAV (base units) the address votes with now.
    std::int64_t dravVotes(const std::string &address) const;
    // How many blocks of [from, to) the address voted with at least `least` DRAV.
    std::int64_t blocksVotingAtLeast(const std::string &address, std::int64_t least, std::int64_t from,
                                     std::int64_t to) const;

private:
    struct Coin
    {
        std::int64_t instance = 0;   // what a vote names as its "voteInstance"
        std::int64_t token = 0;      // what it spends
        std::string symbol;
        std::int64_t maximum = 0;    // base units
    };
    struct Candidate
    {
        std::string address;
        std::int64_t pledge = 0;
        std::int64_t blockHeight = 0;
        std::int64_t lockedBlockHeight = 0;
        std::string fromTx;
        bool submitPrivateKey = false;
    };
    struct Vote
    {
        std::string hash;   // the vote transaction's, which is its code
        std::int64_t coinInstance = 0;
        std::string voter;
        std::string beneficiary;
        std::string candidate;
        std::int64_t amount = 0;
        std::int64_t blockHeight = 0;
        std::int64_t unlockHeight = 0;
        std::optional<std::int64_t> cancelHeight;   // set once a cancellation is applied
        std::string pendingCancel;                  // a cancellation taken and not yet applied
    };
    struct NodeStatus
    {
        bool isFullNode = false;
        bool isEnabled = false;
        bool isOnline = false;
    };
    // What a transaction on the instance asks for, read from its context.
    struct Request
    {
        std::optional<Candidate> candidate;
        std::optional<Vote> vote;
        std::optional<std::string> cancel;   // the code of the vote to cancel
        std::string refusal;
    };

    Request read(const ChainTx &tx) const;
    std::optional<std::string> check(const ChainTx &tx, std::int64_t blockHeight);
    Ledger::InstanceOperation::Refund apply(const ChainTx &tx, std::int64_t blockHeight);

    const Coin *coinOf(std::int64_t instance) const;
    const Coin *coinNamed(const std::string &symbol) const;
    const Candidate *candidateAt(const std::string &address) const;
    const Vote *liveVoteOf(const std::string &voter) const;
    Vote *voteByHash(const std::string &hash);
    std::int64_t votesFor(const std::string &candidate, std::int64_t coinInstance) const;
    std::int64_t totalOf(const std::string &symbol) const;
    Json rowOf(const Vote &vote) const;
    Json candidateRow(const Candidate &candidate) const;
    Json voteList(std::int64_t pageNum) const;

    static std::vector<Coin> defaultCoins();

    Ledger &m_ledger;
    FullNodeCheck m_activatedFullNode;
    mutable std::mutex m_mutex;
    std::vector<Coin> m_coins = defaultCoins();
    std::vector<Candidate> m_candidates;           // in the order they applied
    std::set<std::string> m_pendingCandidates;
    std::vector<Vote> m_votes;                     // oldest first, cancelled ones kept for the history of sums
    std::set<std::string> m_pendingVoters;
    std::map<std::string, NodeStatus> m_status;
    std::int64_t m_voteLockBlocks = kDefaultVoteLockBlocks;
};
