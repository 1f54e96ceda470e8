/*
 * Follows full-node applications from the first payment to activation and answers node-API calls
 * about them. A taken transaction is queued by accepted and waits until the ledger has a detail
 * for it; settle then applies it to the records. No timer drives this: answer, stamp, isActivated
 * and state settle before they read, so an effect shows at the next question. Before that, refusal
 * judges a transaction by its context data and the known applications, changing nothing. One mutex
 * guards the state, and settle, apply, recordById and newRecord rely on their caller holding it.
 */
#include "full_nodes.h"

#include "amounts.h"
#include "chain_json.h"

#include <random>
#include <stdexcept>

namespace {

// What the instance knows of each kind: its project and the events that pay it.
struct Kind
{
    // Stored in a record as "applyType", and the key of the amount in m_required.
    const char *code;
    const char *project;
    const char *nodeRole;    // what the first payment applies for
    const char *firstEvent;
    const char *firstPaid;   // the record member the first payment adds to
    const char *secondEvent;
    const char *secondPaid;
    // The record member with the amount the second payments must reach before activation.
    const char *secondRequired;
};

// Each row has its own first event, so that event alone tells the kind. FULLNODE_PAYTOVC stands in
// two rows, so a second payment finds its kind through the record's applyType.
constexpr Kind kKinds[] = {
    {"MUVO_TOVC", "TOVC", "DPOS_FULLNODE", "FULLNODE_PAYMUVO", "paidMuvo", "FULLNODE_PAYTOVC", "paidTovc",
     "requiredTovc"},
    {"TOKEN_TOVC", "Pellam", "DPOS_FULLNODE", "FULLNODE_PAYTOKEN", "paidToken", "FULLNODE_PAYTOVC", "paidTovc",
     "requiredTovc"},
    {"TOKEN_TOKEN", "Varek", "DPOS_EDGENODE", "FULLNODE20_PAY_TOKEN", "paidToken", "FULLNODE20_PAY_MIXEDTOKEN",
     "paidMixedToken", "requiredMixedToken"},
};
constexpr const char *kEnabled = "FULLNODE_ENABLED";
constexpr std::int64_t kCoin = 1000000000;

const Kind *kindOfCode(const std::string &code)
{
    for (const Kind &kind : kKinds)
        if (code == kind.code)
            return &kind;
    return nullptr;
}

const Kind *kindOfFirstEvent(const std::string &event)
{
    for (const Kind &kind : kKinds)
        if (event == kind.firstEvent)
            return &kind;
    return nullptr;
}

// These names repeat the secondEvent entries of kKinds; a new kind with another second event has
// to be added here too, or its payments are ignored.
bool isSecondEvent(const std::string &event)
{
    return event == "FULLNODE_PAYTOVC" || event == "FULLNODE20_PAY_MIXEDTOKEN";
}

bool isFullNodeEvent(const std::string &event)
{
    return kindOfFirstEvent(event) || isSecondEvent(event) || event == kEnabled;
}

// The context's event name and data, empty when the context is not JSON.
std::pair<std::string, Json> eventOf(const std::string &contextText)
{
    const Json context = ChainJson::parse(contextText);
    if (!context.is_object())
        return {};
    // An event type that is not text gives an empty name, which matches no full-node event.
    const Json event = context.value("eventType", Json());
    return {event.is_string() ? event.get<std::string>() : std::string(), context.value("data", Json())};
}

std::string text(const Json &data, const char *key)
{
    const Json value = data.is_object() ? data.value(key, Json()) : Json();
    return value.is_string() ? value.get<std::string>() : std::string();
}

// A missing or unreadable number counts as 0, so sums can start from an absent member.
std::int64_t whole(const Json &value)
{
    return Amounts::wholeNumber(value).value_or(0);
}

// Gives "fn-" and 16 random hex digits, 19 characters in all, so each FullNodes object starts with
// a code of its own.
std::string randomCode()
{
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string code = "fn-";
    for (int i = 0; i < 16; ++i)
        code += "0123456789abcdef"[digit(device)];
    return code;
}

}

// These are starting values that a fixture may override one by one. The required amounts are in
// the unit of tx.value: 10 * kCoin is 10000000000.
FullNodes::FullNodes(Ledger &ledger)
    : m_ledger(ledger), m_accessCode(randomCode()),
      m_nextIndex{{"TOVC", 101}, {"Pellam", 12}, {"Varek", 3}},
      m_required{{"MUVO_TOVC", 10 * kCoin}, {"TOKEN_TOVC", 20 * kCoin}, {"TOKEN_TOKEN", 5 * kCoin}}
{
}

std::string FullNodes::accessCode() const
{
    std::lock_guard lock(m_mutex);
    return m_accessCode;
}

std::optional<FullNodes::Answer> FullNodes::answer(const std::string &call, const httplib::Request &request)
{
    if (call.rfind("fullnode.", 0) != 0)
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    // Settling first lets a payment the ledger has meanwhile processed count in this answer.
    settle();
    if (call == "fullnode.getNextIndexId") {
        const std::string project = request.has_param("projectName") ? request.get_param_value("projectName") : "TOVC";
        const auto next = m_nextIndex.find(project);
        if (next == m_nextIndex.end())
            return Answer{false, "unknown project " + project, nullptr};
        // Asking reserves nothing: the number moves on only when newRecord uses it, so two callers
        // may be told the same one.
        return Answer{true, "success", next->second};
    }
    if (call == "fullnode.getFullNode") {
        // A missing code and a wrong one get the same refusal.
        if (!request.has_param("psw") || request.get_param_value("psw") != m_accessCode)
            return Answer{false, "access denied", nullptr};
        const std::string address = request.get_param_value("walletAddress");
        // Acts for a set number of lookups as if the address had no record: with 2 loaded, two
        // calls get null and the third gets the record. It comes after the access check, so a
        // denied call uses none up.
        if (auto hidden = m_hiddenLookups.find(address); hidden != m_hiddenLookups.end() && hidden->second > 0) {
            --hidden->second;
            return Answer{true, "success", nullptr};
        }
        const auto record = m_records.find(address);
        return Answer{true, "success", record == m_records.end() ? Json() : record->second};
    }
    return std::nullopt;   // other full-node calls keep their fixture answers
}

// Returns why the transaction is refused, or nothing when it may go on or is no full-node event. A
// first payment is judged by its own fields; a second payment or an activation must name an
// application that exists.
std::optional<std::string> FullNodes::refusal(const ChainTx &tx) const
{
    const auto [event, data] = eventOf(tx.context);
    // The chain's rules table has checked its instance, receiver and value.
    if (!isFullNodeEvent(event))
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    if (const Kind *kind = kindOfFirstEvent(event)) {
        if (text(data, "beneficiaryAddress").empty() || text(data, "ownerAddress") != tx.from)
            return event + " needs a beneficiary and the sender as owner";
        if (text(data, "deviceProjectName") != kind->project)
            return event + " pays for the project " + kind->project;
        if (text(data, "nodeRole") != kind->nodeRole)
            return event + " applies for the node role " + kind->nodeRole;
        return std::nullopt;
    }
    // A referrer is named with the second payment only.
    if (event == kEnabled && !text(data, "referrerAddress").empty())
        return event + " names no referrer: \"referrerAddress\" must be empty";
    const std::int64_t id = whole(data.is_object() ? data.value("id", Json()) : Json());
    const std::string project = text(data, "deviceProjectName");
    // Records are keyed by beneficiary, so an id needs a scan. Each project numbers its own
    // applications, so the id counts only together with the project.
    for (const auto &[address, record] : m_records)
        if (whole(record.value("id", Json())) == id && record.value("deviceProjectName", Json()) == Json(project))
            return std::nullopt;
    return event + ": no application " + std::to_string(id) + " of " + project;
}

// Only queues the transaction; no record changes until settle finds it in the ledger. The queue
// keeps the order of acceptance, which matters when a payment and its activation settle together.
void FullNodes::accepted(const ChainTx &tx)
{
    auto [event, data] = eventOf(tx.context);
    if (!isFullNodeEvent(event))
        return;
    std::lock_guard lock(m_mutex);
    m_pending.push_back({tx, std::move(event), std::move(data)});
}

// Puts the instance's verdict on an activation into the row's status. A row whose status is 0 or
// absent is left alone, as is one whose hash has no verdict.
void FullNodes::stamp(Json &row)
{
    if (!row.is_object() || row.value("status", Json(0)) == Json(0))
        return;
    std::lock_guard lock(m_mutex);
    settle();
    const auto verdict = m_verdicts.find(row.value("hash", std::string()));
    if (verdict != m_verdicts.end())
        row["status"] = verdict->second;
}

// An enabled record counts for its beneficiary and for its owner, who may be different addresses.
bool FullNodes::isActivated(const std::string &address)
{
    std::lock_guard lock(m_mutex);
    settle();
    for (const auto &[beneficiary, record] : m_records)
        if (record.value("enabled", Json(false)) == Json(true)
            && (beneficiary == address || record.value("ownerAddress", Json()) == Json(address)))
            return true;
    return false;
}

// Applies the queued transactions the ledger has a detail for, in their order, and keeps the
// others for the next call. Each one is applied at most once, because it leaves the queue in the
// same pass.
void FullNodes::settle()
{
    std::vector<Pending> waiting;
    for (Pending &payment : m_pending) {
        const Json detail = m_ledger.txDetail(payment.tx.instance, payment.tx.hash);
        if (detail.is_null())
            waiting.push_back(std::move(payment));
        else if (detail.value("eventStatus", Json(1)) == Json(1))   // a failed event moves nothing
            apply(payment, detail);
    }
    m_pending = std::move(waiting);
}

void FullNodes::apply(const Pending &payment, const Json &detail)
{
    if (const Kind *kind = kindOfFirstEvent(payment.event)) {
        const std::string beneficiary = text(payment.data, "beneficiaryAddress");
        auto found = m_records.find(beneficiary);
        // A further first payment adds to the beneficiary's record instead of opening another:
        // payments of 4 and 6 leave one record with 10 and two hashes.
        if (found == m_records.end())
            found = m_records.emplace(beneficiary, newRecord(kind->code, payment, detail)).first;
        Json &record = found->second;
        record[kind->firstPaid] = whole(record.value(kind->firstPaid, Json(0))) + payment.tx.value;
        // The list of hashes is named after the amount, as paidMuvoTx after paidMuvo, so newRecord
        // has to keep to that pattern.
        record[std::string(kind->firstPaid) + "Tx"].push_back(payment.tx.hash);
        return;
    }
    Json *record = recordById(whole(payment.data.value("id", Json())), text(payment.data, "deviceProjectName"));
    // The application may be gone by now, for instance when a fixture replaced the records after
    // the check; the payment is then dropped.
    if (!record)
        return;
    // The record decides the kind, since the event may belong to two. A loaded record without a
    // known applyType is left as it is.
    const Kind *kind = kindOfCode(record->value("applyType", std::string()));
    if (!kind)
        return;
    if (isSecondEvent(payment.event)) {
        (*record)[kind->secondPaid] = whole(record->value(kind->secondPaid, Json(0))) + payment.tx.value;
        (*record)[std::string(kind->secondPaid) + "Tx"].push_back(payment.tx.hash);
        // A later payment without a referrer keeps the one named before.
        if (const std::string referrer = text(payment.data, "referrerAddress"); !referrer.empty())
            (*record)["referrerAddress"] = referrer;
        return;
    }
    // The activation: only an application paid in full is activated.
    const bool paid = whole(record->value(kind->secondPaid, Json(0))) >= whole(record->value(kind->secondRequired, Json(0)))
                      && whole(record->value(kind->firstPaid, Json(0))) > 0;
    // A status set by the fixture goes before the payments: 1 activates even an unpaid
    // application, and another value holds back a paid one. The verdict is kept by hash for stamp.
    const std::int64_t status = m_activationStatus.value_or(paid ? 1 : 2);
    m_verdicts[payment.tx.hash] = status;
    if (status == 1) {
        (*record)["enabled"] = true;
        (*record)["credentialType"] = "PERMANENT";
        (*record)["enabledBlockHeight"] = detail.value("blockHeight", Json(0));
    }
}

// The pointer leads into m_records, so it is used only under the lock and while the record stays
// in the map.
Json *FullNodes::recordById(std::int64_t id, const std::string &project)
{
    for (auto &[address, record] : m_records)
        if (whole(record.value("id", Json())) == id && record.value("deviceProjectName", Json()) == Json(project))
            return &record;
    return nullptr;
}

Json FullNodes::newRecord(const std::string &kind, const Pending &payment, const Json &detail)
{
    // Dereferenced without a test, so kind must be a code from kKinds; apply passes one from that
    // table.
    const Kind &k = *kindOfCode(kind);
    // The record takes the current number and the counter moves on: by default the first TOVC
    // application gets 101 and the next 102.
    const std::int64_t id = m_nextIndex[k.project]++;
    const std::int64_t second = m_required[kind];
    // The required amount goes into one of two members and the other stays 0: TOKEN_TOKEN fills
    // requiredMixedToken, the other kinds requiredTovc.
    const bool mixed = std::string(k.secondRequired) == "requiredMixedToken";
    return {{"id", id},
            {"blockHeight", detail.value("blockHeight", Json(0))},
            {"applyNodeRole", text(payment.data, "nodeRole")},
            {"applyType", kind},
            {"ownerAddress", text(payment.data, "ownerAddress")},
            {"beneficiaryAddress", text(payment.data, "beneficiaryAddress")},
            {"beneficiaryChangeTx", ""},
            {"requiredMuvo", 0},
            {"requiredTovc", mixed ? 0 : second},
            {"paidMuvo", 0},
            {"paidMuvoTx", Json::array()},
            {"requiredToken", 0},
            {"paidToken", 0},
            {"paidTokenTx", Json::array()},
            {"paidTovc", 0},
            {"paidTovcTx", Json::array()},
            {"requiredMixedToken", mixed ? second : 0},
            {"paidMixedToken", 0},
            {"paidMixedTokenTx", Json::array()},
            {"enabled", false},
            {"deviceProjectName", k.project},
            {"credentialType", "SHORT_TERM"},
            {"expirationBlockHeight", 0},
            {"enabledBlockHeight", 0},
            {"voteAmount", 0},
            {"enabledForwarding", false},
            {"forwardingProtocol", ""},
            {"adminAddress", ""},
            {"passExam", false},
            {"online", false},
            {"referrerAddress", ""},
            {"referrerRewarded", false}};
}

void FullNodes::loadFixture(const Json &fixture)
{
    if (!fixture.is_object() || !fixture.contains("fullNode"))
        return;
    const Json &section = fixture["fullNode"];
    if (!section.is_object())
        throw std::runtime_error("fixture: \"fullNode\" must be an object");
    std::lock_guard lock(m_mutex);
    // The section is read into copies that replace the members only at the end, so a throw on the
    // way leaves the state as it was.
    auto code = m_accessCode;
    auto nextIndex = m_nextIndex;
    auto required = m_required;
    auto records = m_records;
    auto hidden = m_hiddenLookups;
    auto activationStatus = m_activationStatus;
    // Overlays single entries: a "nextIndex" of {"TOVC": 200} changes that project and keeps the
    // numbers of the others.
    const auto numbers = [&section](const char *key, std::map<std::string, std::int64_t> &into) {
        if (!section.contains(key))
            return;
        if (!section[key].is_object())
            throw std::runtime_error(std::string("fixture: \"fullNode.") + key + "\" must be an object");
        for (const auto &[name, value] : section[key].items()) {
            const auto number = Amounts::wholeNumber(value);
            if (!number)
                throw std::runtime_error(std::string("fixture: \"fullNode.") + key + "\" holds whole numbers");
            into[name] = *number;
        }
    };
    if (section.contains("accessCode")) {
        if (!section["accessCode"].is_string())
            throw std::runtime_error("fixture: \"fullNode.accessCode\" must be text");
        code = section["accessCode"].get<std::string>();
    }
    numbers("nextIndex", nextIndex);
    numbers("required", required);
    numbers("hiddenLookups", hidden);
    if (section.contains("records")) {
        // Unlike the number tables, the records are replaced as a whole. When two name the same
        // beneficiary, the later one stays.
        records.clear();
        for (const Json &record : section["records"]) {
            if (!record.is_object() || !record.value("beneficiaryAddress", Json()).is_string())
                throw std::runtime_error("fixture: \"fullNode.records\" holds records with a \"beneficiaryAddress\"");
            records[record["beneficiaryAddress"].get<std::string>()] = record;
        }
    }
    if (section.contains("activationStatus")) {
        const Json &status = section["activationStatus"];
        // Null lifts an earlier override, so the payments decide again; a missing member keeps it.
        activationStatus = status.is_null() ? std::nullopt : Amounts::wholeNumber(status);
        if (!status.is_null() && !activationStatus)
            throw std::runtime_error("fixture: \"fullNode.activationStatus\" must be a whole number or null");
    }
    // Queued transactions and verdicts are not reset, so a payment accepted before the load is
    // later applied to the loaded records.
    m_accessCode = std::move(code);
    m_nextIndex = std::move(nextIndex);
    m_required = std::move(required);
    m_records = std::move(records);
    m_hiddenLookups = std::move(hidden);
    m_activationStatus = activationStatus;
}

Json FullNodes::state()
{
    std::lock_guard lock(m_mutex);
    // After settling, "pending" counts only the transactions the ledger has no detail for yet.
    settle();
    Json records = Json::array();
    for (const auto &[address, record] : m_records)
        records.push_back(record);
    return {{"records", records}, {"pending", m_pending.size()}, {"nextIndex", m_nextIndex}};
}
