/*
 * Keeps the membership of the consensus family and decides who may join or leave it. The
 * constructor registers check and apply with the ledger as one instance operation: check judges a
 * transaction and reserves its sender in a pending set, and apply turns that reservation into a
 * change of the member list. Both parse the transaction through read, so they agree on what it
 * asks for. Votes are asked of the super-node book each time, so rows and sums follow the current
 * votes. The mutex guards the member list and both pending sets.
 */
#include "families.h"

#include "amounts.h"
#include "chain_event.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char *kJoin = "DAO_FAMILY_LOCK";
constexpr const char *kLeave = "DAO_FAMILY_UNLOCK";

// A missing key and a value of another type both read as empty text, so the comparisons in read
// fail instead of throwing.
std::string textOf(const Json &data, const char *key)
{
    const auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string dravText(std::int64_t units)
{
    return Amounts::coinText(units) + " DRAV";
}

// A family total as the node gives it: in DRAV, not in base units; a whole
// number of coins as an integer.
Json coinFigure(std::int64_t units)
{
    // A total worth exactly 3000 coins gives the integer 3000; one base unit more and the figure
    // comes from Amounts::coins.
    if (units % Amounts::unitsPerCoin == 0)
        return units / Amounts::unitsPerCoin;
    return Amounts::coins(units);
}

}

FamilyBook::FamilyBook(Ledger &ledger, const SuperNodeBook &votes)
    : m_ledger(ledger), m_votes(votes)
{
    Ledger::InstanceOperation operation;
    operation.instance = kInstance;
    operation.symbol = "CF";
    operation.instanceType = "Token";
    operation.gas = kGas;
    // Both callbacks hold this pointer, so the book must stay at its address and live as long as
    // the ledger may call them.
    operation.check = [this](const ChainTx &tx, std::int64_t height) { return check(tx, height); };
    operation.apply = [this](const ChainTx &tx, std::int64_t height) { return apply(tx, height); };
    ledger.addOperation(std::move(operation));
}

// Looks at the transaction alone, not at the members or votes. Exactly one outcome is set on
// return: a refusal, leave, or join.
FamilyBook::Request FamilyBook::read(const ChainTx &tx) const
{
    Request request;
    const ChainEvent event = ChainEvent::of(tx);
    if ((event.eventType != kJoin && event.eventType != kLeave) || event.instanceType != "Token") {
        request.refusal = "the consensus family takes DAO_FAMILY_LOCK and DAO_FAMILY_UNLOCK transactions of the "
                          "Token instance type";
        return request;
    }
    if (tx.to != "INSTANCE" || tx.value != 0 || tx.token != 1) {
        request.refusal = "a consensus-family transaction goes to \"INSTANCE\" with value 0 of token 1";
        return request;
    }
    const Json &data = event.data;
    if (event.eventType == kLeave) {
        // The size test turns away extra members: the sender's address plus one more key makes
        // size 2 and is refused. Comparing with tx.from keeps one wallet from taking another out
        // of the family.
        if (!data.is_object() || data.size() != 1 || textOf(data, "walletAddress") != tx.from)
            request.refusal = "leaving the family takes the context data {\"walletAddress\": the sender}";
        else
            request.leave = true;
        return request;
    }
    if (!data.is_object() || data.size() != 2 || textOf(data, "walletAddress") != tx.from
        || textOf(data, "deviceProjectName") != "Pellam") {
        request.refusal = "joining the family takes the context data {\"deviceProjectName\": \"Pellam\", "
                          "\"walletAddress\": the sender}";
        return request;
    }
    // The heights and the vote amount stay 0 here, since only apply knows the block the join lands
    // in.
    Member member;
    member.address = tx.from;
    member.project = "Pellam";
    member.joinTx = tx.hash;
    request.join = member;
    return request;
}

// The pointer leads into m_members, so the caller holds m_mutex while using it and drops it before
// the list changes.
const FamilyBook::Member *FamilyBook::memberAt(const std::string &address) const
{
    const auto it = std::find_if(m_members.begin(), m_members.end(), [&](const Member &m) { return m.address == address; });
    return it == m_members.end() ? nullptr : &*it;
}

// Adds the blocks voted since accrueFrom to the days brought along: a member loaded with 300 days
// needs 65 more such blocks to reach kLeaveDays.
std::int64_t FamilyBook::qualifiedDays(const Member &member, std::int64_t height) const
{
    return member.qualifiedBefore + m_votes.blocksVotingAtLeast(member.address, kJoinVotes, member.accrueFrom, height);
}

// Returns the reason for a refusal, or nothing on acceptance. Acceptance has a side effect: the
// sender enters a pending set, so asking again about the same transaction is refused until apply
// or a fixture load clears the entry.
std::optional<std::string> FamilyBook::check(const ChainTx &tx, std::int64_t blockHeight)
{
    const Request request = read(tx);
    if (!request.refusal.empty())
        return request.refusal;
    const std::int64_t votes = m_votes.dravVotes(tx.from);
    std::lock_guard lock(m_mutex);
    const Member *member = memberAt(tx.from);
    if (request.join) {
        // The pending set covers the time between check and apply, when the member list does not
        // show the join yet and a second one would otherwise pass.
        if (member || m_pendingJoins.count(tx.from))
            return tx.from + " is a member of the consensus family already";
        // The limit itself is enough: 1000000000000 units pass, 999999999999 do not.
        if (votes < kJoinVotes)
            return "joining the consensus family takes votes of at least " + dravText(kJoinVotes) + "; " + tx.from
                   + " votes with " + dravText(votes);
        m_pendingJoins.insert(tx.from);
        return std::nullopt;
    }
    if (!member)
        return tx.from + " is no member of the consensus family";
    if (m_pendingLeaves.count(tx.from))
        return tx.from + " is leaving the consensus family already";
    // Leaving takes twice the votes of joining. A member with 1500 DRAV still gathers qualified
    // days but cannot leave until its votes rise.
    if (votes < kLeaveVotes)
        return "leaving the consensus family takes consensus votes of at least " + dravText(kLeaveVotes) + "; "
               + tx.from + " votes with " + dravText(votes);
    const std::int64_t days = qualifiedDays(*member, blockHeight);
    if (days < kLeaveDays)
        return "leaving the consensus family takes " + std::to_string(kLeaveDays) + " qualified days; " + tx.from
               + " has " + std::to_string(days);
    m_pendingLeaves.insert(tx.from);
    return std::nullopt;
}

std::int64_t FamilyBook::apply(const ChainTx &tx, std::int64_t blockHeight)
{
    Request request = read(tx);
    const std::int64_t votes = m_votes.dravVotes(tx.from);
    std::lock_guard lock(m_mutex);
    // The erase both tests and uses up the reservation. It returns 0 when check has not accepted
    // this sender, and then the members stay as they are.
    if (request.join && m_pendingJoins.erase(tx.from)) {
        request.join->joinHeight = blockHeight;
        request.join->accrueFrom = blockHeight;
        // These are the votes at the time of applying, which may differ from those check saw; the
        // limit is not tested again.
        request.join->consensusAmount = votes;
        m_members.push_back(*request.join);
    } else if (request.leave && m_pendingLeaves.erase(tx.from)) {
        std::erase_if(m_members, [&](const Member &m) { return m.address == tx.from; });
    }
    return 0;   // the family holds no coins
}

// Shows current and recorded votes side by side: a wallet that joined with 1500 DRAV and now votes
// with 900 keeps the 1500 in consensusAmount, while consensusVoteAmount follows the 900 and active
// is false.
Json FamilyBook::rowOf(const Member &member, std::int64_t height) const
{
    const std::int64_t votes = m_votes.dravVotes(member.address);
    return Json{{"deviceProjectName", member.project},
                {"walletAddress", member.address},
                {"joinTx", member.joinTx},
                {"joinBlockHeight", member.joinHeight},
                {"consensusVoteAmount", votes},
                {"consensusAmount", member.consensusAmount},
                {"requiredVoteAmount", kJoinVotes},
                {"qualifiedDays", qualifiedDays(member, height)},
                {"level", member.level},
                {"active", votes >= kJoinVotes}};
}

std::optional<FamilyBook::Answer> FamilyBook::answer(const std::string &call, const FixtureAnswers::Param &param) const
{
    if (call.rfind("family.", 0) != 0)
        return std::nullopt;
    const std::int64_t height = m_ledger.blockHeight();   // before our own lock: the ledger takes its first
    std::lock_guard lock(m_mutex);
    if (call == "family.getAccountLock") {
        // An absent parameter looks up the empty address. A wallet that is no member is answered
        // with success and null data, not with a refusal.
        const Member *member = memberAt(param("wallet").value_or(std::string()));
        return Answer{true, member ? rowOf(*member, height) : Json(), {}};
    }
    if (call == "family.getAllLockList") {
        Json rows = Json::array();
        for (const Member &member : m_members)
            rows.push_back(rowOf(member, height));
        return Answer{true, rows, {}};
    }
    if (call == "family.getCount")
        return Answer{true, std::int64_t(m_members.size()), {}};
    if (call == "family.getSumVoteAmount" || call == "family.getSumConsensusAmount") {
        // One sum uses the votes of this moment, the other those recorded at joining, so the two
        // drift apart as members change their votes.
        const bool votes = call == "family.getSumVoteAmount";
        std::int64_t sum = 0;
        for (const Member &member : m_members)
            sum += votes ? m_votes.dravVotes(member.address) : member.consensusAmount;
        return Answer{true, coinFigure(sum), {}};
    }
    return Answer{false, nullptr, "unknown method " + call};
}

void FamilyBook::loadFixture(const Json &fixture)
{
    if (!fixture.is_object() || !fixture.contains("families"))
        return;
    const std::int64_t height = m_ledger.blockHeight();
    std::vector<Member> members;
    for (const Json &f : FixtureRead::list(fixture, "families")) {
        Member member;
        member.address = FixtureRead::text(f, "walletAddress", "families");
        member.project = FixtureRead::text(f, "deviceProjectName", "families", "Pellam");
        member.joinTx = FixtureRead::text(f, "joinTx", "families", std::string());
        member.joinHeight = FixtureRead::whole(f, "joinBlockHeight", "families", height);
        // The default is the member's votes right now, so the super-node book must hold its votes
        // before this runs for the default to reflect them.
        member.consensusAmount = FixtureRead::whole(f, "consensusAmount", "families", m_votes.dravVotes(member.address));
        member.level = FixtureRead::whole(f, "level", "families", 1);
        member.qualifiedBefore = FixtureRead::whole(f, "qualifiedDays", "families", 0);
        // Counting starts at the load because qualifiedDays covers the time before; starting at
        // joinHeight would count those blocks twice.
        member.accrueFrom = height;
        // Addresses must be unique because memberAt finds the first match only.
        if (std::any_of(members.begin(), members.end(), [&](const Member &m) { return m.address == member.address; }))
            throw std::runtime_error("fixture: the family member " + member.address + " is listed twice");
        members.push_back(std::move(member));
    }
    std::lock_guard lock(m_mutex);
    m_members = std::move(members);
    // The reservations belonged to the replaced list. A transaction checked before the load
    // changes nothing if it is applied afterwards.
    m_pendingJoins.clear();
    m_pendingLeaves.clear();
}

Json FamilyBook::state() const
{
    // Read before m_mutex is taken, in the same lock order as answer.
    const std::int64_t height = m_ledger.blockHeight();
    std::lock_guard lock(m_mutex);
    Json members = Json::array();
    for (const Member &member : m_members)
        members.push_back(rowOf(member, height));
    return members;
}
