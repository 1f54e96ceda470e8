/*
 * Runs the super-node instance of the simulated chain: candidacies, votes with several coins and
 * their cancellations. The constructor hooks check() and apply() into the ledger; both parse the
 * transaction with read(), the first to refuse it or reserve its place, the second to write it
 * into the book at its block height. Cancelled votes stay in the list with their cancel height, so
 * past voting can still be counted, and the queries skip them where only live votes matter. One
 * mutex guards the book, and whatever needs the ledger is asked before it is taken.
 */
#include "super_nodes.h"

#include "amounts.h"
#include "chain_event.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char *kVote = "SUPERNODE_VOTE";
constexpr const char *kCandidate = "SUPERNODE_CANDIDATE";
constexpr const char *kCancel = "SUPERNODE_CANCEL";

// A missing member and one that is not a string both read as empty, so a caller needs only one
// test for either.
std::string textOf(const Json &data, const char *key)
{
    const auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A number sent as text or with a decimal point, such as "5" or 5.0, gives nullopt just as a
// missing member does.
std::optional<std::int64_t> integerOf(const Json &data, const char *key)
{
    const auto it = data.find(key);
    if (it == data.end() || !it->is_number_integer())
        return std::nullopt;
    return Amounts::wholeNumber(*it);
}

std::string coinAmount(std::int64_t units, const std::string &symbol)
{
    return Amounts::coinText(units) + " " + symbol;
}

// A fixture vote without a code gets one that looks like a hash.
std::string madeUpHash(std::size_t index)
{
    // Index 0 gives "0xf1c7", 59 zeros and a 1: the padding shrinks as the number grows, so there
    // are always 64 digits after "0x".
    std::string digits = std::to_string(index + 1);
    return "0xf1c7" + std::string(60 - digits.size(), '0') + digits;
}

}

SuperNodeBook::SuperNodeBook(Ledger &ledger, FullNodeCheck activatedFullNode)
    : m_ledger(ledger), m_activatedFullNode(std::move(activatedFullNode))
{
    // The ledger keeps callbacks that point to this object, so the book must stay at its address
    // for as long as the ledger may call them. apply() goes in as the refund step: it settles the
    // transaction as well as telling what is to be paid back.
    Ledger::InstanceOperation operation;
    operation.instance = kInstance;
    operation.symbol = "VOTE";
    operation.instanceType = "DApp";
    operation.gas = kGas;
    operation.check = [this](const ChainTx &tx, std::int64_t height) { return check(tx, height); };
    operation.refund = [this](const ChainTx &tx, std::int64_t height) { return apply(tx, height); };
    ledger.addOperation(std::move(operation));
}

std::vector<SuperNodeBook::Coin> SuperNodeBook::defaultCoins()
{
    // Each coin is instance, token, symbol and the largest single vote in units. Instance and
    // token are the same number here, but they are compared separately, since a fixture may list
    // them apart.
    constexpr std::int64_t coin = Amounts::unitsPerCoin;
    return {{1, 1, "TOVC", 5000 * coin}, {16, 16, "DRAV", 2000 * coin}, {7, 7, "SOVA", 1000 * coin}};
}

// This and the finders below take no lock and return pointers into the book's own lists: the
// caller must hold m_mutex, and a pointer is good only until its list changes.
const SuperNodeBook::Coin *SuperNodeBook::coinOf(std::int64_t instance) const
{
    const auto it = std::find_if(m_coins.begin(), m_coins.end(), [&](const Coin &c) { return c.instance == instance; });
    return it == m_coins.end() ? nullptr : &*it;
}

const SuperNodeBook::Coin *SuperNodeBook::coinNamed(const std::string &symbol) const
{
    const auto it = std::find_if(m_coins.begin(), m_coins.end(), [&](const Coin &c) { return c.symbol == symbol; });
    return it == m_coins.end() ? nullptr : &*it;
}

const SuperNodeBook::Candidate *SuperNodeBook::candidateAt(const std::string &address) const
{
    const auto it = std::find_if(m_candidates.begin(), m_candidates.end(),
                                 [&](const Candidate &c) { return c.address == address; });
    return it == m_candidates.end() ? nullptr : &*it;
}

// A vote stays live while its cancellation waits for a block, because only apply() sets the cancel
// height. Until then its voter cannot vote again. The search covers all coins, so an address has
// one live vote in total, not one for each coin.
const SuperNodeBook::Vote *SuperNodeBook::liveVoteOf(const std::string &voter) const
{
    const auto it = std::find_if(m_votes.begin(), m_votes.end(),
                                 [&](const Vote &v) { return v.voter == voter && !v.cancelHeight; });
    return it == m_votes.end() ? nullptr : &*it;
}

// Finds cancelled votes too, so check() can tell a vote that is cancelled already from one that
// never was.
SuperNodeBook::Vote *SuperNodeBook::voteByHash(const std::string &hash)
{
    const auto it = std::find_if(m_votes.begin(), m_votes.end(), [&](const Vote &v) { return v.hash == hash; });
    return it == m_votes.end() ? nullptr : &*it;
}

// Judges a transaction by its own content and the coin list, without looking at candidates or
// votes, which are left to check(). The result holds either a refusal or exactly one of candidate,
// vote and cancel. Nothing in the book is changed, so apply() can read the same transaction again
// instead of keeping the first result.
SuperNodeBook::Request SuperNodeBook::read(const ChainTx &tx) const
{
    Request request;
    const ChainEvent event = ChainEvent::of(tx);
    const bool known = event.eventType == kVote || event.eventType == kCandidate || event.eventType == kCancel;
    if (!known || event.instanceType != "DApp") {
        request.refusal = "the super-node instance takes SUPERNODE_VOTE, SUPERNODE_CANDIDATE and SUPERNODE_CANCEL "
                          "transactions of the DApp instance type";
        return request;
    }
    if (tx.to != "INSTANCE") {
        request.refusal = "a super-node transaction goes to \"INSTANCE\", not " + tx.to;
        return request;
    }
    const Json &data = event.data;
    if (!data.is_object()) {
        request.refusal = "the " + event.eventType + " context data must be an object";
        return request;
    }
    if (event.eventType == kCandidate) {
        // The data must have this one member and no other; an extra one is refused even when the
        // address is right. The pledge below must be met exactly, so a higher value is refused
        // like a lower one. Both heights start at 0 and are filled in by apply().
        if (data.size() != 1 || textOf(data, "candidateAddress") != tx.from)
            request.refusal = "a candidacy's context data is {\"candidateAddress\": the sender}";
        else if (tx.token != 1 || tx.value != kPledge)
            request.refusal = "a candidacy pledges " + coinAmount(kPledge, "TOVC") + " (token 1), not "
                              + Amounts::coinText(tx.value) + " of token " + std::to_string(tx.token);
        else
            request.candidate = Candidate{tx.from, tx.value, 0, 0, tx.hash, false};
        return request;
    }
    if (event.eventType == kCancel) {
        if (data.size() != 1 || textOf(data, "voteHash").empty())
            request.refusal = "a cancellation's context data is {\"voteHash\": the vote's code}";
        else if (tx.value != 0)
            request.refusal = "a cancellation moves no value";
        else
            request.cancel = textOf(data, "voteHash");
        return request;
    }
    // Each member is tested by its reading: an address that is missing or no text comes back
    // empty, a number that is missing or no integer comes back as nullopt, and either one refuses
    // the vote.
    const auto coinInstance = integerOf(data, "voteInstance");
    const auto amount = integerOf(data, "amount");
    if (textOf(data, "voteAddress") != tx.from || !coinInstance || textOf(data, "beneficiaryAddress").empty()
        || textOf(data, "nominateAddress").empty() || !amount) {
        request.refusal = "a vote's context data is {\"voteAddress\": the sender, \"voteInstance\": the coin's "
                          "instance, \"beneficiaryAddress\" and \"nominateAddress\": addresses, \"amount\": the value}";
        return request;
    }
    // The coin decides which token must be spent and how much. With the default coins, a vote
    // naming instance 16 must spend token 16 and may be of exactly 2000 DRAV, as only a value
    // above the maximum is refused.
    const Coin *coin = coinOf(*coinInstance);
    if (!coin)
        request.refusal = "no vote coin has the instance " + std::to_string(*coinInstance);
    else if (tx.token != coin->token)
        request.refusal = "a vote with " + coin->symbol + " spends token " + std::to_string(coin->token) + ", not "
                          + std::to_string(tx.token);
    else if (*amount != tx.value || tx.value <= 0)
        request.refusal = "a vote's \"amount\" is its value, more than 0";
    else if (tx.value > coin->maximum)
        request.refusal = "the vote of " + coinAmount(tx.value, coin->symbol) + " is above the maximum of "
                          + coinAmount(coin->maximum, coin->symbol);
    else
        request.vote = Vote{tx.hash, coin->instance, tx.from, textOf(data, "beneficiaryAddress"),
                            textOf(data, "nominateAddress"), tx.value, 0, 0, std::nullopt, {}};
    return request;
}

// Accepting a transaction also reserves its place, so that a second one sent before the next block
// is refused although the book does not list the first yet. The marks left here are taken away by
// apply(). Checking the same transaction twice therefore refuses it the second time.
std::optional<std::string> SuperNodeBook::check(const ChainTx &tx, std::int64_t blockHeight)
{
    std::lock_guard lock(m_mutex);
    const Request request = read(tx);
    if (!request.refusal.empty())
        return request.refusal;
    if (request.candidate) {
        if (candidateAt(tx.from) || m_pendingCandidates.count(tx.from))
            return tx.from + " is a candidate already";
        m_pendingCandidates.insert(tx.from);
        return std::nullopt;
    }
    if (request.vote) {
        // Only a settled candidacy counts: a vote for an address whose candidacy still waits for
        // its block is refused.
        if (!candidateAt(request.vote->candidate))
            return request.vote->candidate + " is no super-node candidate";
        if (const Vote *held = liveVoteOf(tx.from))
            return tx.from + " has voted already (vote " + held->hash + "): cancel it before voting again";
        if (m_pendingVoters.count(tx.from))
            return tx.from + " has a vote waiting for its block: cancel it before voting again";
        m_pendingVoters.insert(tx.from);
        return std::nullopt;
    }
    // read() gave no refusal, candidacy or vote, so this is a cancellation and request.cancel has
    // a value.
    Vote *vote = voteByHash(*request.cancel);
    // Another voter's vote is answered like one that does not exist.
    if (!vote || vote->voter != tx.from)
        return "no vote " + *request.cancel + " of " + tx.from;
    if (vote->cancelHeight || !vote->pendingCancel.empty())
        return "the vote " + vote->hash + " is cancelled already";
    // The unlock height itself is late enough: a vote that unlocks at 100 is refused at 99 and can
    // be cancelled at 100.
    if (blockHeight < vote->unlockHeight)
        return "the vote " + vote->hash + " unlocks at height " + std::to_string(vote->unlockHeight)
               + "; the chain is at " + std::to_string(blockHeight);
    // The mark is the cancellation's own hash, by which apply() knows that this transaction, and
    // no other, was accepted for the vote.
    vote->pendingCancel = tx.hash;
    return std::nullopt;
}

// Writes an accepted transaction into the book at the height of its block and returns what is to
// be paid back. A candidacy and a vote return an empty refund; a cancellation returns the vote's
// amount.
Ledger::InstanceOperation::Refund SuperNodeBook::apply(const ChainTx &tx, std::int64_t blockHeight)
{
    std::lock_guard lock(m_mutex);
    Request request = read(tx);
    if (request.candidate) {
        m_pendingCandidates.erase(tx.from);
        request.candidate->blockHeight = blockHeight;
        request.candidate->lockedBlockHeight = blockHeight + kPledgeBlocks;   // a block a day
        m_candidates.push_back(*request.candidate);
        return {};
    }
    if (request.vote) {
        m_pendingVoters.erase(tx.from);
        request.vote->blockHeight = blockHeight;
        // The unlock height is worked out once, with the lock length in force now. A fixture that
        // changes the length later does not move it for votes already in the book.
        request.vote->unlockHeight = blockHeight + m_voteLockBlocks;
        m_votes.push_back(*request.vote);
        return {};
    }
    Vote *vote = request.cancel ? voteByHash(*request.cancel) : nullptr;
    // A fixture may have replaced the votes since the check. The vote is then gone or no longer
    // bears this mark, and nothing is cancelled or paid back.
    if (!vote || vote->pendingCancel != tx.hash)
        return {};
    vote->pendingCancel.clear();
    vote->cancelHeight = blockHeight;
    const Coin *coin = coinOf(vote->coinInstance);
    // The vote keeps its coin's instance, not its token, so the token is looked up now. If a
    // fixture has since replaced the coins and this one is not among them, token 1 is named.
    return {coin ? coin->token : 1, vote->amount};
}

// Needs m_mutex held by the caller, as totalOf() does. A vote whose cancellation is still waiting
// counts in full.
std::int64_t SuperNodeBook::votesFor(const std::string &candidate, std::int64_t coinInstance) const
{
    std::int64_t units = 0;
    for (const Vote &vote : m_votes)
        if (!vote.cancelHeight && vote.candidate == candidate && vote.coinInstance == coinInstance)
            units += vote.amount;
    return units;
}

std::int64_t SuperNodeBook::totalOf(const std::string &symbol) const
{
    const Coin *coin = coinNamed(symbol);
    std::int64_t units = 0;
    for (const Vote &vote : m_votes)
        if (coin && !vote.cancelHeight && vote.coinInstance == coin->instance)
            units += vote.amount;
    return units;
}

// Takes the lock itself, unlike the two sums above, so it is for callers outside the book. Without
// a coin named DRAV in the list the sum is 0.
std::int64_t SuperNodeBook::dravVotes(const std::string &address) const
{
    std::lock_guard lock(m_mutex);
    const Coin *drav = coinNamed("DRAV");
    std::int64_t units = 0;
    for (const Vote &vote : m_votes)
        if (drav && !vote.cancelHeight && vote.voter == address && vote.coinInstance == drav->instance)
            units += vote.amount;
    return units;
}

// Counts the heights from "from" up to but not including "to" at which the address's live DRAV
// votes add up to "least" or more. The range is cut wherever a vote starts or ends, and each span
// is judged once. Say 300 units are voted at 10 and cancelled at 20, and 500 are voted at 25: for
// a least of 400 between 5 and 40 the edges are 5, 10, 20, 25 and 40, only the last span reaches
// it, and the result is 15.
std::int64_t SuperNodeBook::blocksVotingAtLeast(const std::string &address, std::int64_t least, std::int64_t from,
                                                std::int64_t to) const
{
    if (to <= from)   // a fixture may have set the chain's height below a member's start
        return 0;
    std::lock_guard lock(m_mutex);
    const Coin *drav = coinNamed("DRAV");
    std::vector<const Vote *> held;
    std::vector<std::int64_t> edges{from, to};
    for (const Vote &vote : m_votes) {
        if (!drav || vote.voter != address || vote.coinInstance != drav->instance)
            continue;
        held.push_back(&vote);
        // Only edges inside the range cut it. A vote begun before the range needs none, since it
        // is in "held" and is counted from the first span on.
        for (const auto edge : {std::optional(vote.blockHeight), vote.cancelHeight})
            if (edge && *edge > from && *edge < to)
                edges.push_back(*edge);
    }
    // In order, two neighbouring edges enclose a span in which no vote starts or ends, so the sum
    // at its first height holds for all of it.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::int64_t blocks = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        std::int64_t units = 0;
        // A vote counts at its own block and no longer at the one that cancels it, so a vote
        // cancelled at 20 and another made at 20 never add up.
        for (const Vote *vote : held)
            if (vote->blockHeight <= edges[i] && (!vote->cancelHeight || edges[i] < *vote->cancelHeight))
                units += vote->amount;
        if (units >= least)
            blocks += edges[i + 1] - edges[i];
    }
    return blocks;
}

// The vote's code appears twice, as "voteTx" and as "hash". The cancel and withdraw members are
// null even for a cancelled vote; state() adds the cancel height for those who need it. The
// members that loadFixture() reads have the same names there.
Json SuperNodeBook::rowOf(const Vote &vote) const
{
    return Json{{"voteInstance", vote.coinInstance},
                {"voteTx", vote.hash},
                {"blockHeight", vote.blockHeight},
                {"unlockHeight", vote.unlockHeight},
                {"voteAddress", vote.voter},
                {"beneficiaryAddress", vote.beneficiary},
                {"nominateAddress", vote.candidate},
                {"amount", vote.amount},
                {"hash", vote.hash},
                {"cancelTx", nullptr},
                {"withdrawTx", nullptr}};
}

Json SuperNodeBook::candidateRow(const Candidate &candidate) const
{
    return Json{{"candidateAddress", candidate.address},
                {"pledgeAmount", candidate.pledge},
                {"blockHeight", candidate.blockHeight},
                {"lockedBlockHeight", candidate.lockedBlockHeight},
                {"fromTx", candidate.fromTx},
                {"submitPrivateKey", candidate.submitPrivateKey}};
}

// Lists live votes only, and expects a page number of 1 or more, which answer() has checked.
Json SuperNodeBook::voteList(std::int64_t pageNum) const
{
    std::vector<const Vote *> live;
    for (auto it = m_votes.rbegin(); it != m_votes.rend(); ++it)   // newest first
        if (!it->cancelHeight)
            live.push_back(&*it);
    const std::int64_t total = std::int64_t(live.size());
    // Rounds up, with one page even when there are no votes. If a page held 10, 21 votes would
    // make (21 + 9) / 10 = 3 pages.
    const std::int64_t pages = std::max<std::int64_t>((total + kPageSize - 1) / kPageSize, 1);
    Json rows = Json::array();
    // A page past the last comes back with no rows but with its number and the totals. The test
    // also keeps a huge page number out of the multiplications below, where it could overflow.
    if (pageNum <= pages) {
        for (std::int64_t i = (pageNum - 1) * kPageSize; i < std::min(total, pageNum * kPageSize); ++i) {
            const Vote &vote = *live[std::size_t(i)];
            Json row = rowOf(vote);
            const Coin *coin = coinOf(vote.coinInstance);
            row["name"] = coin ? Json(coin->symbol) : Json();
            rows.push_back(std::move(row));
        }
    }
    return Json{{"dataList", rows}, {"pageNumber", pageNum}, {"pageSize", kPageSize}, {"pageTotal", pages},
                {"dataTotal", total}};
}

std::optional<SuperNodeBook::Answer> SuperNodeBook::answer(const std::string &call,
                                                           const FixtureAnswers::Param &param) const
{
    // nullopt means the call is not the book's to answer. A call with one of its prefixes but an
    // unknown name gets a failed Answer at the end instead.
    if (call.rfind("vote.", 0) != 0 && call.rfind("miner.", 0) != 0)
        return std::nullopt;
    const std::int64_t height = m_ledger.blockHeight();   // before our own lock: the ledger takes its first
    const std::string wallet = param("walletAddress").value_or(std::string());
    // Asked before our own lock too: the full-node instance reads the ledger.
    const bool activated = call == "vote.getSubmitVoteStatus" && m_activatedFullNode && m_activatedFullNode(wallet);
    // Gives nullopt both for a missing parameter and for one that does not parse, so a call that
    // treats the two differently has to look at param() itself.
    const auto number = [&param](const char *name) {
        const auto text = param(name);
        return text ? Amounts::parseUnits(*text) : std::nullopt;
    };
    std::lock_guard lock(m_mutex);
    if (call == "vote.getCandidateList") {
        const auto instance = number("instance");
        if (!instance)
            return Answer{false, nullptr, "parameter \"instance\" must be an instance id"};
        Json rows = Json::array();
        // An instance without a vote coin gives an empty list and still succeeds, whereas
        // "miner.getVoteMaximum" fails for it.
        if (coinOf(*instance))
            for (const Candidate &candidate : m_candidates)
                rows.push_back({{"candidateAddress", candidate.address},
                                {"pledgeAmount", candidate.pledge},
                                {"voteAmount", votesFor(candidate.address, *instance)}});
        return Answer{true, rows, {}};
    }
    if (call == "vote.getVoteStat") {
        // The overall figure is the sum of these three, so votes with a fixture's coin of another
        // symbol are in none of the four.
        const std::int64_t tovc = totalOf("TOVC");
        const std::int64_t drav = totalOf("DRAV");
        const std::int64_t sova = totalOf("SOVA");
        return Answer{true,
                      {{"voteAmountTotal", Amounts::coins(tovc + drav + sova)},
                       {"dravVoteAmountTotal", Amounts::coins(drav)},
                       {"tovcVoteAmountTotal", Amounts::coins(tovc)},
                       {"sovaVoteAmountTotal", Amounts::coins(sova)}},
                      {}};
    }
    if (call == "vote.getVoteList") {
        // Without the parameter the first page is served; one that is given but is no number is
        // refused.
        const auto page = param("pageNum") ? number("pageNum") : std::optional<std::int64_t>(1);
        if (!page || *page < 1)
            return Answer{false, nullptr, "parameter \"pageNum\" must be a page number from 1"};
        return Answer{true, voteList(*page), {}};
    }
    if (call == "vote.getAccountVote") {
        const Vote *vote = liveVoteOf(wallet);
        return Answer{true, vote ? rowOf(*vote) : Json(), {}};
    }
    if (call == "vote.getAccountSuperNodeCandidate") {
        const Candidate *candidate = candidateAt(wallet);
        return Answer{true, candidate ? candidateRow(*candidate) : Json(), {}};
    }
    if (call == "vote.getSubmitVoteStatus") {
        // A fixture's status names the address; else an activated
        // credential makes a full node, enabled and online.
        const auto status = m_status.find(wallet);
        // A status from a fixture is used whole: a credential activated later does not turn on a
        // flag the fixture left false.
        const NodeStatus node = status != m_status.end() ? status->second : NodeStatus{activated, activated, activated};
        return Answer{true,
                      {{"isFullNode", node.isFullNode},
                       {"isEnabled", node.isEnabled},
                       {"isOnline", node.isOnline},
                       {"isVoted", liveVoteOf(wallet) != nullptr}},
                      {}};
    }
    // The time to the next check, which comes at every multiple of kVoteCheckBlocks. If that were
    // 100, height 250 would leave 50 blocks; height 200 leaves a full 100, so the answer is never
    // 0.
    if (call == "miner.voteCheckInSecond")
        return Answer{true, (kVoteCheckBlocks - height % kVoteCheckBlocks) * kBlockSeconds, {}};
    if (call == "miner.getVoteMaximum") {
        const auto instance = number("instance");
        const Coin *coin = instance ? coinOf(*instance) : nullptr;
        if (!coin)
            return Answer{false, nullptr, "no votes with this instance"};
        return Answer{true, coin->maximum, {}};
    }
    return Answer{false, nullptr, "unknown method " + call};
}

void SuperNodeBook::loadFixture(const Json &fixture)
{
    if (!fixture.is_object())
        return;
    // Asked before the book's lock is taken, as in answer(), to keep the same order of locks: the
    // ledger's first, then this one.
    const std::int64_t height = m_ledger.blockHeight();
    std::lock_guard lock(m_mutex);
    // Everything is read into copies and moved into place at the end, so a fixture that throws
    // halfway changes nothing. The order of the sections matters: a vote is checked against the
    // coins and candidates as this fixture leaves them, and its default unlock height uses the new
    // lock length.
    auto coins = m_coins;
    auto candidates = m_candidates;
    auto votes = m_votes;
    auto status = m_status;
    auto lockBlocks = m_voteLockBlocks;
    if (fixture.contains("voteLockBlocks")) {
        const auto blocks = Amounts::wholeNumber(fixture["voteLockBlocks"]);
        if (!blocks || *blocks < 0 || *blocks > Ledger::maxBlocksPerCall)
            throw std::runtime_error("fixture: \"voteLockBlocks\" must be a whole number from 0 to "
                                     + std::to_string(Ledger::maxBlocksPerCall));
        lockBlocks = *blocks;
    }
    if (fixture.contains("voteCoins")) {
        coins.clear();
        for (const Json &c : FixtureRead::list(fixture, "voteCoins"))
            coins.push_back({FixtureRead::whole(c, "instance", "voteCoins"), FixtureRead::whole(c, "token", "voteCoins"),
                             FixtureRead::text(c, "symbol", "voteCoins"), FixtureRead::whole(c, "maximum", "voteCoins")});
    }
    if (fixture.contains("candidates")) {
        candidates.clear();
        for (const Json &c : FixtureRead::list(fixture, "candidates")) {
            Candidate candidate{FixtureRead::text(c, "candidateAddress", "candidates"),
                                FixtureRead::whole(c, "pledgeAmount", "candidates", kPledge),
                                FixtureRead::whole(c, "blockHeight", "candidates", height),
                                0,
                                FixtureRead::text(c, "fromTx", "candidates", std::string()),
                                FixtureRead::flag(c, "submitPrivateKey", "candidates", false)};
            // Set after the rest because its default builds on the candidate's own block height,
            // which the fixture may give.
            candidate.lockedBlockHeight =
                FixtureRead::whole(c, "lockedBlockHeight", "candidates", candidate.blockHeight + kPledgeBlocks);
            if (std::any_of(candidates.begin(), candidates.end(),
                            [&](const Candidate &other) { return other.address == candidate.address; }))
                throw std::runtime_error("fixture: the candidate " + candidate.address + " is listed twice");
            candidates.push_back(std::move(candidate));
        }
    }
    if (fixture.contains("votes")) {
        votes.clear();
        for (const Json &v : FixtureRead::list(fixture, "votes")) {
            Vote vote;
            // The default code comes from the vote's place in the list, so several votes without
            // one get different codes: the first ends in 1, the second in 2.
            vote.hash = FixtureRead::text(v, "hash", "votes", madeUpHash(votes.size()));
            vote.coinInstance = FixtureRead::whole(v, "voteInstance", "votes");
            vote.voter = FixtureRead::text(v, "voteAddress", "votes");
            vote.beneficiary = FixtureRead::text(v, "beneficiaryAddress", "votes", vote.voter);
            vote.candidate = FixtureRead::text(v, "nominateAddress", "votes");
            vote.amount = FixtureRead::whole(v, "amount", "votes");
            vote.blockHeight = FixtureRead::whole(v, "blockHeight", "votes", height);
            vote.unlockHeight = FixtureRead::whole(v, "unlockHeight", "votes", vote.blockHeight + lockBlocks);
            const bool knownCoin = std::any_of(coins.begin(), coins.end(),
                                               [&](const Coin &c) { return c.instance == vote.coinInstance; });
            const bool knownCandidate = std::any_of(candidates.begin(), candidates.end(),
                                                    [&](const Candidate &c) { return c.address == vote.candidate; });
            // liveVoteOf() and voteByHash() return the first match, so a second vote of the same
            // voter or with the same code would stay hidden from them.
            const bool second = std::any_of(votes.begin(), votes.end(), [&](const Vote &other) {
                return other.voter == vote.voter || other.hash == vote.hash;
            });
            if (!knownCoin || !knownCandidate || second || vote.amount <= 0)
                throw std::runtime_error("fixture: the vote " + vote.hash
                                         + " needs a vote coin, a listed candidate, an amount above 0, its own code "
                                           "and a voter without another vote");
            votes.push_back(std::move(vote));
        }
    }
    // Unlike the lists above, which are replaced whole, statuses are added to those known. An
    // address listed again gets a new status in which each flag not given is false.
    for (const Json &s : FixtureRead::list(fixture, "nodeStatus"))
        status[FixtureRead::text(s, "address", "nodeStatus")] = {FixtureRead::flag(s, "isFullNode", "nodeStatus", false),
                                                                  FixtureRead::flag(s, "isEnabled", "nodeStatus", false),
                                                                  FixtureRead::flag(s, "isOnline", "nodeStatus", false)};
    m_coins = std::move(coins);
    m_candidates = std::move(candidates);
    m_votes = std::move(votes);
    m_status = std::move(status);
    m_voteLockBlocks = lockBlocks;
    // Reservations go with the list they were made against, and stay when the fixture does not
    // name that list. A waiting cancellation needs no step here: its mark is in the vote and goes
    // when the votes are replaced.
    if (fixture.contains("candidates"))
        m_pendingCandidates.clear();
    if (fixture.contains("votes"))
        m_pendingVoters.clear();
}

Json SuperNodeBook::state() const
{
    std::lock_guard lock(m_mutex);
    Json candidates = Json::array();
    for (const Candidate &candidate : m_candidates)
        candidates.push_back(candidateRow(candidate));
    Json votes = Json::array();
    for (const Vote &vote : m_votes) {
        Json row = rowOf(vote);
        // Cancelled votes are listed too, told apart by this member, which is null for a live
        // vote. Transactions that only hold a reservation do not appear.
        row["cancelHeight"] = vote.cancelHeight ? Json(*vote.cancelHeight) : Json();
        votes.push_back(std::move(row));
    }
    return {{"candidates", candidates}, {"votes", votes}, {"voteLockBlocks", m_voteLockBlocks}};
}
