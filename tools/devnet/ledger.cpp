/*
 * Simulates the chain's books in memory: balances, height counters, fees, and the transactions
 * with their explorer rows. A transaction passes the checks of accept, which reserves its money
 * and moves its counter, and then waits in m_pendingOrder. A produced block, or enough look-ups of
 * its hash, settles it: apply moves the balances, releases the reservations and adds the row the
 * explorer answers show. Lags and row overrides change what a reader is told, not the books.
 * Public methods lock m_mutex; the helpers they share, such as feeOf, storedHeight and rowOf,
 * expect it to be held.
 */
#include "ledger.h"

#include "amounts.h"
#include "chain_event.h"
#include "chain_json.h"
#include "token_install.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// Callers hand in null for a required key that is absent and a default, such as 0 for a gas, for
// an optional one. The throw leaves loadFixture before it has replaced anything.
std::int64_t integerOf(const Json &value, const char *what)
{
    if (const auto number = Amounts::wholeNumber(value))
        return *number;
    throw std::runtime_error(std::string("fixture: \"") + what + "\" must be a whole number");
}

std::string textOf(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        throw std::runtime_error(std::string("fixture: \"") + key + "\" must be text");
    return it->get<std::string>();
}

// The explorer's time text, on the machine's clock like the wallet's own
// times, so a transfer keeps its time when its pending row settles.
std::string timeText(std::int64_t millis)
{
    // Whole seconds only: 1999 ms shows as second 1. The wallet's milliseconds do not survive in
    // the text.
    const std::time_t seconds = std::time_t(millis / 1000);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
    return buffer;
}

std::int64_t nowMillis()
{
    using namespace std::chrono;
    // The system clock, because the result is shown as a date. Delays and lags are measured on the
    // steady Clock above, which a change of the machine's time does not move.
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

constexpr std::int64_t kCrossOutType = MailCodec::kTransferCrossOut;
constexpr const char *kCrossOutReceiver = "TRANSFER_CROSS_OUT";

// Receivers that name an instance operation rather than an account.
bool isAccount(const std::string &to)
{
    return to != "INSTANCE" && to != kCrossOutReceiver;
}

// The instance a cross-instance transfer moves its value to, from its
// context; nothing when the context does not name one.
std::optional<std::int64_t> crossTarget(const ChainTx &tx)
{
    // The context travels as JSON text inside the transaction, so it is parsed again at each use.
    // A target that is not an integer counts as none.
    const Json context = ChainJson::parse(tx.context);
    if (!context.is_object() || !context.contains("crossToInstance"))
        return std::nullopt;
    const Json &target = context["crossToInstance"];
    return target.is_number_integer() ? std::optional(target.get<std::int64_t>()) : std::nullopt;
}

}

Ledger::Ledger()
{
    loadDefaults();
}

void Ledger::loadDefaults()
{
    // These stay in force for the sections a fixture leaves out. The instances refer to the tokens
    // by id, and nativeToken finds its token by the symbol "TOVC", so the two lists and that name
    // belong together.
    m_tokens = {{1, "TOVC"}, {2, "MUVO"}};
    m_instances = {{1, "TOVC", "TOVC", "Core", 1, 1000000, {}}, {2, "MUVO", "MUVO", "Token", 2, 2000000, {}}};
    m_prices = Json::array({
        {{"coinName", "TOVC"}, {"coinPrice", 0.5}, {"coinRate", "1.25"}, {"coinIcon", ""}},
        {{"coinName", "MUVO"}, {"coinPrice", 2.0}, {"coinRate", "-0.5"}, {"coinIcon", ""}},
    });
    m_version = {{"appUrl", ""},
                 {"versionInfo", "Local chain"},
                 {"versionNumber", 10},
                 {"forceUpdate", 0},
                 {"versionNumberDesc", "0.1.0"}};
    m_notice = R"({"enable":false,"content":"","btnText":"","btnUrl":""})";
}

void Ledger::loadFixture(const Json &fixture)
{
    if (!fixture.is_object())
        throw std::runtime_error("fixture: must be a JSON object");
    // Held from the copies to the last assignment, so no reader sees a mix of old and new sections
    // and no transaction is taken in between.
    std::lock_guard lock(m_mutex);
    // Every section is read before any replaces the chain's: a bad one changes nothing.
    auto tokens = m_tokens;
    auto instances = m_instances;
    auto balances = m_balances;
    auto reserved = m_reserved;
    auto incoming = m_incoming;
    auto heights = m_heights;
    auto fees = m_fees;
    auto rows = m_rows;
    auto details = m_fixtureDetails;
    auto blockHeight = m_blockHeight;
    auto confirmDelay = m_confirmDelay;
    auto settleAfterPolls = m_settleAfterPolls;
    auto failedEvents = m_failedEvents;
    if (fixture.contains("tokens")) {
        tokens.clear();
        for (const Json &t : fixture["tokens"])
            tokens.push_back({integerOf(t.value("id", Json()), "id"), textOf(t, "symbol")});
    }
    if (fixture.contains("instances")) {
        instances.clear();
        // The id, symbol and token id are required. The application name falls back to the symbol,
        // the type to "Token" and the gas to 0; "data" is kept as given and replaces the text
        // instanceList would build.
        for (const Json &i : fixture["instances"])
            instances.push_back({integerOf(i.value("id", Json()), "id"), textOf(i, "symbol"),
                                 i.value("appName", textOf(i, "symbol")), i.value("instanceType", "Token"),
                                 integerOf(i.value("tokenId", Json()), "tokenId"),
                                 integerOf(i.value("gas", Json(0)), "gas"),
                                 i.contains("data") ? std::optional(i["data"]) : std::nullopt});
    }
    if (fixture.contains("balances")) {
        balances.clear();
        reserved.clear();
        incoming.clear();
        for (const Json &b : fixture["balances"])
            balances[{integerOf(b.value("instance", Json()), "instance"), textOf(b, "address"),
                      integerOf(b.value("token", Json()), "token")}] = integerOf(b.value("units", Json()), "units");
    }
    if (fixture.contains("txHeights")) {
        heights.clear();
        // The height given is the last one used, not the next: a fixture height of 4 makes the
        // chain expect 5.
        for (const Json &h : fixture["txHeights"])
            heights[{integerOf(h.value("instance", Json()), "instance"), textOf(h, "address"),
                     integerOf(h.value("token", Json()), "token")}] = integerOf(h.value("height", Json()), "height");
    }
    if (fixture.contains("fees")) {
        fees.clear();
        // An entry here wins over the instance's own "gas", see feeOf.
        for (const Json &f : fixture["fees"])
            fees[integerOf(f.value("instance", Json()), "instance")] = integerOf(f.value("gas", Json()), "gas");
    }
    if (fixture.contains("transfers"))
        rows.assign(fixture["transfers"].begin(), fixture["transfers"].end());
    if (fixture.contains("txDetails")) {
        details.clear();
        for (const Json &d : fixture["txDetails"]) {
            if (!d.is_object())
                throw std::runtime_error("\"txDetails\" must hold node records (objects with a \"hash\")");
            // The hash is the key, so of two records with the same hash the later one stays.
            details[textOf(d, "hash")] = d;
        }
    }
    if (fixture.contains("blockHeight"))
        blockHeight = integerOf(fixture["blockHeight"], "blockHeight");
    // The range check throws too, which is why it runs here and not among the assignments below.
    if (fixture.contains("confirmDelayMs"))
        confirmDelay = checkedConfirmDelay(integerOf(fixture["confirmDelayMs"], "confirmDelayMs"));
    if (fixture.contains("settleAfterPolls"))
        settleAfterPolls = checkedSettleAfterPolls(integerOf(fixture["settleAfterPolls"], "settleAfterPolls"));
    if (fixture.contains("failedEvents")) {
        failedEvents.clear();
        for (const Json &event : fixture["failedEvents"]) {
            if (!event.is_string())
                throw std::runtime_error("\"failedEvents\" must list event types");
            failedEvents.insert(event.get<std::string>());
        }
    }

    // Nothing from here on validates the fixture any more, so the new sections go in together.
    m_tokens = std::move(tokens);
    m_instances = std::move(instances);
    m_balances = std::move(balances);
    m_reserved = std::move(reserved);
    m_incoming = std::move(incoming);
    m_heights = std::move(heights);
    m_fees = std::move(fees);
    m_rows = std::move(rows);
    m_fixtureDetails = std::move(details);
    m_blockHeight = blockHeight;
    m_confirmDelay = confirmDelay;
    m_settleAfterPolls = settleAfterPolls;
    m_failedEvents = std::move(failedEvents);
    // Overrides and counter lags end with any fixture, even one without transfers or heights. The
    // transactions taken so far, their pending order and the look-up lag are not touched.
    m_rowOverrides.clear();
    m_counterLag.clear();
    if (fixture.contains("prices"))
        m_prices = fixture["prices"];
    if (fixture.contains("version"))
        m_version = fixture["version"];
    // The notice is kept as text: a string is taken as it stands, any other JSON is dumped.
    if (fixture.contains("notice"))
        m_notice = fixture["notice"].is_string() ? fixture["notice"].get<std::string>() : fixture["notice"].dump();
}

std::chrono::milliseconds Ledger::checkedConfirmDelay(std::int64_t ms)
{
    if (ms < 0 || ms > maxConfirmDelayMs)
        throw std::runtime_error("the confirmation delay must be 0 to " + std::to_string(maxConfirmDelayMs) + " ms");
    return std::chrono::milliseconds(ms);
}

std::int64_t Ledger::checkedSettleAfterPolls(std::int64_t polls)
{
    // The same number chooses the way of settling: -1 leaves transactions pending, 0 leaves them
    // to produceBlocks, and a value from 1 up lets rowFor settle them by look-ups. Blocks and
    // look-ups therefore do not both settle under one setting.
    if (polls < settleNever || polls > maxBlocksPerCall)
        throw std::runtime_error("\"settleAfterPolls\" must be -1 (never), 0 (by blocks) or 1 to "
                                 + std::to_string(maxBlocksPerCall));
    return polls;
}

void Ledger::setSettleAfterPolls(std::int64_t polls)
{
    // Checked before the lock and the assignment, so a bad value throws and the old setting stays.
    const std::int64_t checked = checkedSettleAfterPolls(polls);
    std::lock_guard lock(m_mutex);
    m_settleAfterPolls = checked;
}

void Ledger::setConfirmDelay(std::int64_t ms)
{
    const auto delay = checkedConfirmDelay(ms);
    std::lock_guard lock(m_mutex);
    m_confirmDelay = delay;
}

std::int64_t Ledger::nativeToken() const
{
    // Found by symbol, since a fixture may number its tokens as it likes. Without a "TOVC" the
    // first token pays the gas, and with no tokens at all the id is 0.
    for (const TokenInfo &t : m_tokens)
        if (t.symbol == "TOVC")
            return t.id;
    return m_tokens.empty() ? 0 : m_tokens.front().id;
}

const Ledger::InstanceInfo *Ledger::instanceById(std::int64_t id) const
{
    // The chain's listed instances come before the registered operations, so a listed one wins
    // when both have the id. The pointer leads into the containers and holds only while the lock
    // keeps them unchanged.
    for (const InstanceInfo &i : m_instances)
        if (i.id == id)
            return &i;
    for (const auto &[operation, info] : m_operations)
        if (info.id == id)
            return &info;
    return nullptr;
}

void Ledger::addOperation(InstanceOperation operation)
{
    std::lock_guard lock(m_mutex);
    // Built before the operation is moved away on the next line. The token id is settled here,
    // from the tokens the chain has at this moment, and does not follow a fixture loaded later.
    InstanceInfo info{operation.instance, operation.symbol, operation.symbol, operation.instanceType,
                      nativeToken(), operation.gas, {}};
    m_operations.emplace_back(std::move(operation), std::move(info));
}

const Ledger::InstanceOperation *Ledger::operationOf(std::int64_t instance) const
{
    for (const auto &[operation, info] : m_operations)
        if (operation.instance == instance)
            return &operation;
    return nullptr;
}

std::string Ledger::tokenSymbol(std::int64_t id) const
{
    for (const TokenInfo &t : m_tokens)
        if (t.id == id)
            return t.symbol;
    return {};
}

std::int64_t Ledger::balanceOf(const AccountKey &key) const
{
    const auto it = m_balances.find(key);
    return it == m_balances.end() ? 0 : it->second;
}

std::int64_t Ledger::available(const AccountKey &key) const
{
    const auto it = m_reserved.find(key);
    // With a balance of 100 and 30 reserved by pending transactions, 70 are available. Checking
    // new spending against this keeps two pending transactions from using the same money.
    return balanceOf(key) - (it == m_reserved.end() ? 0 : it->second);
}

// What key can still receive before its balance, with every pending receipt
// arrived, would leave the 64-bit range.
std::int64_t Ledger::room(const AccountKey &key) const
{
    // Negative amounts count as 0; otherwise the subtraction from the largest number could
    // overflow. A balance of 5 with 3 on the way leaves the maximum less 8. Subtracting step by
    // step avoids the sum of balance and receipts, which might not fit.
    const std::int64_t balance = std::max<std::int64_t>(balanceOf(key), 0);
    const auto it = m_incoming.find(key);
    const std::int64_t incoming = it == m_incoming.end() ? 0 : std::max<std::int64_t>(it->second, 0);
    const std::int64_t room = std::numeric_limits<std::int64_t>::max() - balance;
    return room > incoming ? room - incoming : 0;
}

std::optional<std::int64_t> Ledger::gas(std::int64_t instance) const
{
    std::lock_guard lock(m_mutex);
    return feeOf(instance);
}

std::optional<std::int64_t> Ledger::feeOf(std::int64_t instance) const
{
    const InstanceInfo *info = instanceById(instance);
    // The token-install instance has a fee even when no list holds it. Any other unknown instance
    // has none, also when a fixture set a fee for its id.
    if (!info && instance != TokenInstall::kInstance)
        return std::nullopt;
    // A fee set by the fixture comes first, then the instance's own gas, then the built-in one for
    // token installs.
    if (const auto set = m_fees.find(instance); set != m_fees.end())
        return set->second;
    return info ? info->gas : TokenInstall::kGas;
}

std::int64_t Ledger::txHeight(std::int64_t instance, const std::string &address, std::int64_t token) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_heights.find({instance, address, token});
    return it == m_heights.end() ? 0 : it->second;
}

std::int64_t Ledger::nodeTxHeight(std::int64_t instance, const std::string &address, std::int64_t token)
{
    std::lock_guard lock(m_mutex);
    const AccountKey key{instance, address, token};
    // What the node tells may trail behind the stored height, while accept compares with the
    // stored one. Not const, because the lag is asked through a member that may change with each
    // read.
    return m_counterLag.answer(key, storedHeight(key), Clock::now());
}

Json Ledger::txDetail(std::int64_t instance, const std::string &hash) const
{
    std::lock_guard lock(m_mutex);
    return detailOf(instance, hash);
}

Json Ledger::nodeTxDetail(std::int64_t instance, const std::string &hash)
{
    std::lock_guard lock(m_mutex);
    Json detail = detailOf(instance, hash);
    // Asked even when there is no detail yet, so look-ups of a pending transaction use up its
    // hidden look-ups too. The detail is dropped only afterwards, and an override is applied to
    // what is really shown.
    if (m_lag.hides(hash, Lag::Endpoint::NodeDetail, Clock::now()))
        return nullptr;
    m_rowOverrides.applyToRecord(detail, hash);
    return detail;
}

Json Ledger::detailOf(std::int64_t instance, const std::string &hash) const
{
    const auto it = m_txs.find(hash);
    if (it == m_txs.end()) {
        // A transfer the fixture made up: its record as the fixture gives it.
        const auto given = m_fixtureDetails.find(hash);
        // A fixture record without an "instance" answers for whichever instance is asked; one that
        // names another instance is treated as unknown.
        if (given == m_fixtureDetails.end() || given->second.value("instance", Json(instance)) != Json(instance))
            return nullptr;
        return given->second;
    }
    // A pending transaction and a wrong instance both answer null, just like an unknown hash.
    if (!it->second.applied || it->second.tx.instance != instance)
        return nullptr;
    const TxEntry &entry = it->second;
    Json detail = Json::object();
    // The body as it was sent sets the fields: only keys it has come back, with the outcome
    // written over its status, event status and block height. "eventResult" is added when the body
    // has an "eventInfo".
    for (const auto &[key, value] : entry.tx.body.items()) {
        if (key == "status")
            detail[key] = 1;
        else if (key == "eventStatus")
            detail[key] = entry.eventStatus;
        else if (key == "blockHeight")
            detail[key] = entry.blockHeight;
        else
            detail[key] = value;
        if (key == "eventInfo")
            detail["eventResult"] = Json::object();
    }
    return detail;
}

Json Ledger::instanceList() const
{
    std::lock_guard lock(m_mutex);
    Json list = Json::array();
    for (const InstanceInfo &i : m_instances) {
        const Json tokenData = {{"id", i.tokenId},        {"instanceId", i.id},       {"name", i.symbol},
                                {"version", "1.0"},       {"author", ""},             {"instanceType", i.instanceType},
                                {"hash", ""},             {"symbol", i.symbol},       {"info", ""},
                                {"logoUrl", ""},          {"logoBase64", ""},         {"amount", 1000000000.0},
                                {"initialAmount", 1000000000.0}, {"initialTestNetAmount", 0},
                                {"initialAddress", ""},   {"decimals", 9},            {"tokenType", "FIXED"},
                                {"tokenProtocol", "NORMAL"}, {"protocol", nullptr}};
        // "data" holds the token's description as JSON text inside the JSON, unless the instance
        // brought its own. Instances that exist only as registered operations are not listed.
        list.push_back({{"id", i.id},
                        {"tx", ""},
                        {"appName", i.appName},
                        {"appVersion", "1.0"},
                        {"appAddress", ""},
                        {"symbol", i.symbol},
                        {"info", ""},
                        {"author", ""},
                        {"instanceType", i.instanceType},
                        {"minedTokenHash", ""},
                        {"relatedTokensHash", Json::array()},
                        {"data", i.data ? *i.data : Json(tokenData.dump())},
                        {"hash", ""}});
    }
    return list;
}

ChainRules::Judgement Ledger::judge(const ChainTx &tx) const
{
    // The rules see the ledger through these functions instead of its fields. They capture this
    // and take no lock, so the view is for use within this call, while the caller holds the mutex.
    ChainRules::ChainView view;
    view.nativeToken = nativeToken();
    view.tokenOf = [this](std::int64_t id) {
        const InstanceInfo *info = instanceById(id);
        return info ? std::optional(info->tokenId) : std::nullopt;
    };
    view.tokenNamed = [this](const std::string &symbol) -> std::optional<std::int64_t> {
        for (const TokenInfo &t : m_tokens)
            if (t.symbol == symbol)
                return t.id;
        return std::nullopt;
    };
    // One token per instance, repeats included: a registered operation adds the native token
    // again, since addOperation gave it that one.
    view.instanceTokens = [this] {
        std::vector<std::int64_t> tokens;
        for (const InstanceInfo &i : m_instances)
            tokens.push_back(i.tokenId);
        for (const auto &[operation, info] : m_operations)
            tokens.push_back(info.tokenId);
        return tokens;
    };
    return ChainRules::judge(tx, view);
}

std::optional<std::string> Ledger::shapeRefusal(const ChainTx &tx) const
{
    std::lock_guard lock(m_mutex);
    const ChainRules::Judgement judged = judge(tx);
    return judged.refusal.empty() ? std::nullopt : std::optional(judged.refusal);
}

std::optional<std::string> Ledger::knownRefusal(const ChainTx &tx) const
{
    std::lock_guard lock(m_mutex);
    return heldRefusal(tx);
}

std::optional<std::string> Ledger::heldRefusal(const ChainTx &tx) const
{
    // Settled transactions stay in m_txs as well, so the same hash is refused after settlement
    // too, not just while it is pending.
    if (!m_txs.contains(tx.hash))
        return std::nullopt;
    return "transaction " + tx.hash + " is already known";
}

std::optional<std::string> Ledger::accept(const ChainTx &tx)
{
    std::lock_guard lock(m_mutex);
    // Before its rules and its height: the mail was taken once already.
    if (auto held = heldRefusal(tx))
        return held;
    // From here to the reservations the checks only read. Every refusal on the way returns with
    // balances, counters and pending transactions as they were.
    const ChainRules::Judgement judged = judge(tx);
    if (!judged.refusal.empty())
        return judged.refusal;
    // Installs leave before the instance check, because their instance need not be in a list.
    // Their counter is the first one the rules name, so that list must not be empty for them.
    if (TokenInstall::isInstall(tx))
        return acceptTokenInstall(tx, {judged.height.instance, tx.from, judged.height.tokens.front()});
    if (!instanceById(tx.instance))
        return "unknown instance " + std::to_string(tx.instance);
    if (tokenSymbol(tx.token).empty())
        return "unknown token " + std::to_string(tx.token);
    if (tx.value < 0 || tx.gas < 0)
        return "value and gas must not be negative";
    // Written as a subtraction because the sum itself could overflow. It relies on the gas not
    // being negative, checked just above, and makes the additions of value and gas below and in
    // apply possible without overflow.
    if (tx.value > std::numeric_limits<std::int64_t>::max() - tx.gas)
        return "value and gas together are out of range";
    // The instance whose fee counts comes from the rules and may differ from the transaction's
    // own. With a fee of 1000000, a gas of 999999 is refused and 1000000 is enough.
    const auto fee = feeOf(judged.feeInstance);
    if (!fee)
        return judged.kind + ": it pays the fee of instance " + std::to_string(judged.feeInstance)
               + ", which the chain does not know";
    if (tx.gas < *fee)
        return judged.kind + ": gas " + std::to_string(tx.gas) + " is below the fee of instance "
               + std::to_string(judged.feeInstance) + ", " + std::to_string(*fee);

    std::string heightRefusal;
    // Fixes which counter this transaction advances; it is written only at the end, when nothing
    // can refuse the transaction any more.
    const auto heightKey = counterOf(judged, tx, &heightRefusal);
    if (!heightKey)
        return heightRefusal;

    const std::int64_t native = nativeToken();
    const AccountKey nativeKey{tx.instance, tx.from, native};
    const AccountKey tokenKey{tx.instance, tx.from, tx.token};
    // Gas is paid in the native token. Sending 500 with a gas of 10 needs 510 native units if the
    // token is native; otherwise it needs 10 native units and, checked apart, 500 of the token.
    const std::int64_t nativeNeed = tx.token == native ? tx.value + tx.gas : tx.gas;
    if (available(nativeKey) < nativeNeed)
        return "insufficient funds: " + tokenSymbol(native) + " available " + Amounts::coinText(available(nativeKey))
               + ", needed " + Amounts::coinText(nativeNeed);
    if (tx.token != native && available(tokenKey) < tx.value)
        return "insufficient funds: " + tokenSymbol(tx.token) + " available "
               + Amounts::coinText(available(tokenKey)) + ", needed " + Amounts::coinText(tx.value);
    // A transfer to oneself takes from the balance what it gives back.
    const auto receiverKey = receiverOf(tx);
    const bool receives = receiverKey && *receiverKey != tokenKey;
    // Refused now because apply adds the value without checking again. The room already leaves out
    // what earlier pending transactions will bring.
    if (receives && tx.value > room(*receiverKey))
        return "the receiver's balance would exceed the largest amount the chain holds";
    // The instance's own check runs after the general ones and before the first write. It is
    // called without a test for being set, unlike apply and refund, so each registered operation
    // needs one.
    if (const InstanceOperation *operation = operationOf(tx.instance))
        if (auto refusal = operation->check(tx, m_blockHeight))
            return refusal;

    // The balances themselves stay until settlement. These sums must match what apply takes off
    // again, or a reservation would outlive its transaction.
    m_reserved[nativeKey] += nativeNeed;
    if (tx.token != native)
        m_reserved[tokenKey] += tx.value;
    if (receives)
        m_incoming[*receiverKey] += tx.value;
    // The counter moves on acceptance, not on settlement, so a sender can follow with height 6
    // while 5 is still pending.
    m_heights[*heightKey] = tx.txHeight;
    take(tx);
    return std::nullopt;
}

void Ledger::take(const ChainTx &tx)
{
    // One moment serves both the confirmation delay and the lag, so the two count from the same
    // start.
    const auto now = Clock::now();
    m_txs[tx.hash] = TxEntry{tx, now, false, 0};
    // Acceptance order, which produceBlocks keeps when it settles.
    m_pendingOrder.push_back(tx.hash);
    m_lag.taken(tx.hash, now);
}

std::int64_t Ledger::storedHeight(const AccountKey &key) const
{
    const auto it = m_heights.find(key);
    return it == m_heights.end() ? 0 : it->second;
}

std::optional<Ledger::AccountKey> Ledger::counterOf(const ChainRules::Judgement &judged, const ChainTx &tx,
                                                    std::string *refusal) const
{
    const std::int64_t instance = judged.height.instance;
    // The transaction matches a counter when it is exactly one above it: at a stored height of 4,
    // 5 passes while 4 and 6 do not. With several tokens the first match decides, and its key
    // tells accept which counter to move. The refusal text is written only when none matches.
    for (const std::int64_t token : judged.height.tokens)
        if (tx.txHeight == storedHeight({instance, tx.from, token}) + 1)
            return AccountKey{instance, tx.from, token};
    const std::string given = judged.kind + ": transaction height " + std::to_string(tx.txHeight);
    if (judged.height.tokens.size() == 1) {
        const std::int64_t token = judged.height.tokens.front();
        *refusal = given + " is not the next height " + std::to_string(storedHeight({instance, tx.from, token}) + 1)
                   + " of the counter (instance " + std::to_string(instance) + ", token " + std::to_string(token) + ")";
        return std::nullopt;
    }
    // With several counters the message lists the next height of each, since any of them would
    // have done.
    std::string next;
    for (const std::int64_t token : judged.height.tokens)
        next += std::string(next.empty() ? "" : ", ") + "token " + std::to_string(token) + ": "
                + std::to_string(storedHeight({instance, tx.from, token}) + 1);
    *refusal = given + " is not the next height of a counter of instance " + std::to_string(instance)
               + " for an instance's token (" + next + ")";
    return std::nullopt;
}

std::optional<Ledger::AccountKey> Ledger::receiverOf(const ChainTx &tx) const
{
    // A cross-instance transfer credits its sender on the target instance.
    if (tx.txType == kCrossOutType) {
        // The token stays the same; only the instance changes. When the context names no target
        // there is no receiver key, and so neither a reservation nor a credit for one.
        const auto target = crossTarget(tx);
        return target ? std::optional<AccountKey>({*target, tx.from, tx.token}) : std::nullopt;
    }
    // Accept and apply both take the key from here, so the receipt announced in m_incoming is the
    // one credited later. A value sent to an instance operation has no receiving account; what
    // comes back of it is up to the operation.
    return isAccount(tx.to) ? std::optional<AccountKey>({tx.instance, tx.to, tx.token}) : std::nullopt;
}

void Ledger::apply(TxEntry &entry)
{
    // Expects an accepted transaction that has not settled yet; a second run would take the money
    // twice. The callers take its hash out of m_pendingOrder, since this does not.
    const ChainTx &tx = entry.tx;
    const std::int64_t native = nativeToken();
    const AccountKey nativeKey{tx.instance, tx.from, native};
    const AccountKey tokenKey{tx.instance, tx.from, tx.token};
    // The same split as in accept: value and gas together for the native token, otherwise the gas
    // alone, so the reservation comes back to what it was.
    const std::int64_t nativeSpend = tx.token == native ? tx.value + tx.gas : tx.gas;
    m_balances[nativeKey] -= nativeSpend;
    m_reserved[nativeKey] -= nativeSpend;
    if (tx.token != native) {
        m_balances[tokenKey] -= tx.value;
        m_reserved[tokenKey] -= tx.value;
    }
    if (const auto receiverKey = receiverOf(tx)) {
        m_balances[*receiverKey] += tx.value;
        // A transfer to oneself was not announced as incoming, so there is nothing to take back.
        // Sending 500 native units to oneself with a gas of 10 takes 510, returns 500 and costs
        // 10.
        if (*receiverKey != tokenKey)
            m_incoming[*receiverKey] -= tx.value;
    }
    if (const InstanceOperation *operation = operationOf(tx.instance)) {
        // The operation's result is added to the sender's native balance, and a refund names its
        // own token. Both are optional, and the height they get is that of the block being made.
        if (operation->apply)
            m_balances[nativeKey] += operation->apply(tx, m_blockHeight);
        if (operation->refund) {
            const InstanceOperation::Refund refund = operation->refund(tx, m_blockHeight);
            m_balances[{tx.instance, tx.from, refund.token}] += refund.units;
        }
    }
    if (TokenInstall::isInstall(tx))
        applyTokenInstall(tx);
    entry.applied = true;
    entry.blockHeight = m_blockHeight;
    // A failed event changes the reported status only: the value and the gas have moved by now,
    // and the operation has run.
    entry.eventStatus = m_failedEvents.contains(ChainEvent::of(tx).eventType) ? kFailedEvent : 1;
    // The row is built last because rowOf reads the entry's block height and event status, set
    // just above.
    m_rows.push_back(rowOf(entry));
    m_rowOverrides.settled(tx.hash);
}

Json Ledger::rowOf(const TxEntry &entry) const
{
    const ChainTx &tx = entry.tx;
    const Json context = ChainJson::parse(tx.context);
    // A context that is not an object, or lacks the key, gives the fallback, so a plain transfer
    // shows as "Token" and "TOKEN_TRANSFER" without a target or referrer.
    const auto contextValue = [&](const char *key, Json fallback) {
        return context.is_object() && context.contains(key) ? context[key] : fallback;
    };
    const auto symbolOfInstance = [&](const Json &id) {
        const InstanceInfo *info = id.is_number_integer() ? instanceById(id.get<std::int64_t>()) : nullptr;
        return info ? Json(info->symbol) : Json();
    };
    const InstanceInfo *instance = instanceById(tx.instance);
    const Json crossTo = contextValue("crossToInstance", nullptr);
    const Json referrer = contextValue("referrerInstance", nullptr);
    // The id is the next free place: with 3 rows it is 4. For a pending row this is provisional,
    // since the row is not stored and another transaction may settle first.
    return Json{{"id", std::int64_t(m_rows.size() + 1)},
                {"addTime", tx.timestamp},
                {"updateTime", nowMillis()},
                {"remark", ""},
                {"instance", tx.instance},
                {"status", 1},
                {"eventStatus", entry.eventStatus},
                {"eventInfo", ""},
                {"cause", nullptr},
                {"txTime", timeText(tx.timestamp)},
                {"token", tx.token},
                {"fromAddress", tx.from},
                {"toAddress", tx.to},
                {"amountText", Amounts::coinText(tx.value)},
                {"amount", Amounts::coins(tx.value)},
                {"gas", Amounts::coins(tx.gas)},
                {"gasType", 1},
                {"gasPrice", tx.gas},
                {"gasLimit", 0},
                {"usedValue", tx.gas},
                {"txHeight", tx.txHeight},
                {"txType", tx.txType},
                {"hash", tx.hash},
                {"senderSign", tx.senderSign},
                {"txInputData", ""},
                {"blockHeight", entry.blockHeight},
                {"minedSign", ""},
                {"confirmations", 1},
                {"size", std::int64_t(tx.body.dump().size())},
                {"remarks", tx.remarks},
                {"instanceType", contextValue("instanceType", "Token")},
                {"eventType", contextValue("eventType", "TOKEN_TRANSFER")},
                {"crossToInstance", crossTo},
                {"referrerInstance", referrer},
                {"clientName", ""},
                {"osName", ""},
                {"instanceSymbol", instance ? Json(instance->symbol) : Json()},
                {"tokenSymbol", tokenSymbol(tx.token)},
                {"statusName", "Success"},
                {"txTypeName", tx.txType == kCrossOutType ? "Cross-instance transfer" : "Transfer"},
                {"gasTypeName", tokenSymbol(nativeToken())},
                {"crossToInstanceSymbol", symbolOfInstance(crossTo)},
                {"referrerInstanceSymbol", symbolOfInstance(referrer)}};
}

Json Ledger::balanceRow(std::int64_t token, std::int64_t units, const std::string &address) const
{
    return {{"tokenId", std::to_string(token)},
            {"tokenName", tokenSymbol(token)},
            {"tokenBalance", Amounts::coinText(units)},
            {"address", address},
            {"nftToken", false}};
}

Json Ledger::usedTokenBalances(std::int64_t instance, const std::string &address) const
{
    std::lock_guard lock(m_mutex);
    Json rows = Json::array();
    const std::int64_t native = nativeToken();
    // The native token comes first and is shown even at 0. The others follow if the address has an
    // entry for them, which remains when its balance falls to 0. Amounts pending in reservations
    // are still included.
    rows.push_back(balanceRow(native, balanceOf({instance, address, native}), address));
    for (const auto &[key, units] : m_balances) {
        const auto &[keyInstance, keyAddress, token] = key;
        if (keyInstance == instance && keyAddress == address && token != native)
            rows.push_back(balanceRow(token, units, address));
    }
    return rows;
}

Json Ledger::accountBalances(std::int64_t instance, std::int64_t token,
                             const std::vector<std::string> &addresses) const
{
    std::lock_guard lock(m_mutex);
    Json rows = Json::array();
    // One row per address asked for, in that order; an address without an entry shows 0.
    for (const std::string &address : addresses)
        rows.push_back(balanceRow(token, balanceOf({instance, address, token}), address));
    return rows;
}

Json Ledger::txPage(std::int64_t pageNum, std::int64_t instance, std::int64_t token, int tab,
                    const std::string &address)
{
    std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    std::vector<Json> matching;
    // A row is copied only where it is shown or an override changes it.
    const auto confirmed = [this](Json row) {
        // The block that holds the row counts as the first confirmation: at chain height 12, a row
        // of block 10 has 3. Rows without a whole block height keep the value they have.
        if (row.value("blockHeight", Json()).is_number_integer())
            row["confirmations"] = m_blockHeight - row["blockHeight"].get<std::int64_t>() + 1;
        return row;
    };
    // Backwards through the rows, so the latest settled come first. Pending transactions have no
    // stored row and do not appear here.
    for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it) {
        const bool changed = m_rowOverrides.covers(*it);
        Json overridden;
        if (changed) {
            // Overrides go in before the filters below, so a changed field, such as an address or
            // the event status, also decides on which tab the row appears.
            overridden = confirmed(*it);
            m_rowOverrides.applyToRow(overridden);
        }
        const Json &row = changed ? overridden : *it;
        if (row.value("instance", Json()) != Json(instance) || row.value("token", Json()) != Json(token))
            continue;
        const bool sent = row.value("fromAddress", Json()) == Json(address);
        const bool received = row.value("toAddress", Json()) == Json(address);
        const bool failed = row.value("eventStatus", Json()) != Json(1);
        // Tab 0 shows both directions, 1 what the address sent, 2 what it received, and 3 those of
        // either direction whose event did not succeed.
        const bool wanted = (tab == 0 && (sent || received)) || (tab == 1 && sent) || (tab == 2 && received)
                            || (tab == 3 && (sent || received) && failed);
        // The lag is asked last, so that only rows this list would show count as looked up. That
        // holds for the rows of the other pages too, since paging comes afterwards.
        if (wanted && !m_lag.hides(row.value("hash", std::string()), Lag::Endpoint::ExplorerPages, now))
            matching.push_back(changed ? std::move(overridden) : confirmed(*it));
    }
    // Pages are numbered from 1 outside and from 0 inside; 0 or a negative number gives the first
    // page.
    return explorerPage(matching, std::max<std::int64_t>(pageNum, 1) - 1, pageSize);
}

Json Ledger::lookUpTx(const std::string &hash)
{
    std::lock_guard lock(m_mutex);
    // Before the lag is asked, so a look-up that finds nothing still counts towards settlement and
    // may even settle the transaction.
    Json row = rowFor(hash);
    return m_lag.hides(hash, Lag::Endpoint::ExplorerDetail, Clock::now()) ? Json() : row;
}

Json Ledger::shownRow(Json row) const
{
    std::lock_guard lock(m_mutex);
    // Works on the caller's copy, so the stored row keeps its true values. The rows lookUpTx
    // returns do not carry the overrides yet.
    m_rowOverrides.applyToRow(row);
    return row;
}

Json Ledger::rowFor(const std::string &hash)
{
    const auto found = m_txs.find(hash);
    // Settled transactions, and hashes known only from a fixture, are looked for among the rows;
    // that changes nothing. Only a pending one goes on to be counted.
    if (found == m_txs.end() || found->second.applied) {
        for (const Json &row : m_rows)
            if (row.value("hash", Json()) == Json(hash))
                return row;
        return nullptr;
    }
    TxEntry &entry = found->second;
    ++entry.lookups;
    // With a setting of 3 the first two look-ups answer "Pending" and the third settles. The
    // height goes up first, so at height 7 the transaction lands in a block 8 of its own, with
    // other pending ones left waiting.
    if (m_settleAfterPolls > 0 && entry.lookups >= m_settleAfterPolls) {
        ++m_blockHeight;
        apply(entry);
        std::erase(m_pendingOrder, hash);
        // The row apply has just added at the end.
        return m_rows.back();
    }
    // Built like a settled row and then set back to pending. It is made anew for each look-up and
    // not stored.
    Json pending = rowOf(entry);
    pending["status"] = 0;
    pending["eventStatus"] = 0;
    pending["statusName"] = "Pending";
    pending["blockHeight"] = nullptr;
    pending["confirmations"] = 0;
    return pending;
}

std::int64_t Ledger::blockHeight() const
{
    std::lock_guard lock(m_mutex);
    return m_blockHeight;
}

Json Ledger::basicData() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::string> accounts;
    for (const auto &[key, units] : m_balances)
        accounts.push_back(std::get<1>(key));
    // The balances are ordered by instance before address, so an address may turn up in several
    // places. Sorting brings its copies together for unique, and an account with three balances
    // counts once.
    std::sort(accounts.begin(), accounts.end());
    accounts.erase(std::unique(accounts.begin(), accounts.end()), accounts.end());
    return {{"blockTotal", m_blockHeight},
            {"txTotal", std::int64_t(m_rows.size())},
            {"accountTotal", std::int64_t(accounts.size())},
            {"gasFee", Amounts::coins(feeOf(1).value_or(0))},
            {"instanceTotal", std::int64_t(m_instances.size())},
            {"tokenTotal", std::int64_t(m_tokens.size())}};
}

Json Ledger::prices() const
{
    std::lock_guard lock(m_mutex);
    return m_prices;
}

Json Ledger::version() const
{
    std::lock_guard lock(m_mutex);
    return m_version;
}

std::string Ledger::notice() const
{
    std::lock_guard lock(m_mutex);
    return m_notice;
}

bool Ledger::credit(std::int64_t instance, const std::string &address, std::int64_t token, std::int64_t units)
{
    std::lock_guard lock(m_mutex);
    const AccountKey key{instance, address, token};
    // The same limit as for transfers, so a credit cannot use up the room promised to pending
    // receipts. A credit of 0 is accepted and leaves an entry for the address.
    if (units < 0 || units > room(key))
        return false;
    m_balances[key] += units;
    return true;
}

std::int64_t Ledger::produceBlocks(std::int64_t count)
{
    // The upper bound also limits how long one call keeps the lock, since the whole loop runs
    // under it.
    if (count < 1 || count > maxBlocksPerCall)
        throw std::runtime_error("\"blocks\" must be a whole number from 1 to " + std::to_string(maxBlocksPerCall));
    std::lock_guard lock(m_mutex);
    for (std::int64_t i = 0; i < count; ++i) {
        ++m_blockHeight;
        const auto now = Clock::now();
        std::vector<std::string> waiting;
        for (const std::string &hash : m_pendingOrder) {
            TxEntry &entry = m_txs[hash];
            // The delay is tested again for each block, but on the clock, not by counting blocks.
            // With no delay and three blocks, what is pending settles in the first, and the other
            // two only raise the height.
            if (m_settleAfterPolls == 0 && now - entry.acceptedAt >= m_confirmDelay)
                apply(entry);
            else
                waiting.push_back(hash);
        }
        // What was not due keeps its order of acceptance for the next block.
        m_pendingOrder = std::move(waiting);
    }
    return m_blockHeight;
}

Json Ledger::state() const
{
    std::lock_guard lock(m_mutex);
    const Lag::Setting lag = m_lag.setting();
    return {{"blockHeight", m_blockHeight},
            {"pending", m_pendingOrder.size()},
            {"transactions", m_txs.size()},
            {"confirmDelayMs", m_confirmDelay.count()},
            {"settleAfterPolls", m_settleAfterPolls},
            {"lag", {{"ms", lag.time.count()}, {"lookups", lag.lookups}, {"hidden", m_lag.hiddenCount(Clock::now())}}},
            {"rowOverrides", m_rowOverrides.state()},
            {"counterLags", m_counterLag.state(Clock::now())}};
}

std::int64_t Ledger::moveCounter(std::int64_t instance, const std::string &address, std::int64_t token,
                                 std::optional<std::int64_t> by, std::optional<std::int64_t> height)
{
    // Both given or neither is refused, so below exactly one of the two has a value.
    if (by.has_value() == height.has_value())
        throw std::runtime_error("give either \"by\" or \"height\"");
    if (by && *by < 1)
        throw std::runtime_error("\"by\" must be a whole number above 0");
    std::lock_guard lock(m_mutex);
    const AccountKey key{instance, address, token};
    const std::int64_t now = storedHeight(key);
    if (by && *by > std::numeric_limits<std::int64_t>::max() - now)
        throw std::runtime_error("the counter would pass the largest height the chain counts");
    // From 4, "by" 3 and "height" 7 both lead to 7, and the next transaction then needs 8. A
    // height equal to the present one is allowed and changes nothing; a lower one would let used
    // heights pass again.
    const std::int64_t next = by ? now + *by : *height;
    if (next < now)
        throw std::runtime_error("the counter only moves on: it is at " + std::to_string(now));
    m_heights[key] = next;
    return next;
}

Json Ledger::lagCounter(std::int64_t instance, const std::string &address, std::int64_t token,
                        const CounterLag::Setting &setting)
{
    // A bad setting throws here, before the lock and before any change.
    CounterLag::check(setting);
    std::lock_guard lock(m_mutex);
    const AccountKey key{instance, address, token};
    m_counterLag.set(key, setting, Clock::now());
    // The height reported is the stored one, not the lagging one, so the caller can tell how far
    // the node's answer trails.
    return {{"instance", instance},
            {"address", address},
            {"token", token},
            {"height", storedHeight(key)},
            {"behind", setting.behind},
            {"reads", setting.reads},
            {"ms", setting.time.count()}};
}

void Ledger::clearCounterLags()
{
    std::lock_guard lock(m_mutex);
    m_counterLag.clear();
}

void Ledger::setLag(Lag::Setting setting, bool reveal)
{
    if (setting.time.count() < 0 || setting.time.count() > Lag::maxMs)
        throw std::runtime_error("\"ms\" must be 0 to " + std::to_string(Lag::maxMs));
    if (setting.lookups < 0 || setting.lookups > Lag::maxLookups)
        throw std::runtime_error("\"lookups\" must be 0 to " + std::to_string(Lag::maxLookups));
    std::lock_guard lock(m_mutex);
    // The new setting applies to later transactions. Revealing empties the list of hidden ones but
    // leaves the setting on, so the next transaction taken is hidden again.
    m_lag.set(setting);
    if (reveal)
        m_lag.revealAll();
}

void Ledger::overrideRows(const std::string &hash, const RowOverrides::Change &change)
{
    std::lock_guard lock(m_mutex);
    // Reads apply the change to copies; the stored rows stay as they settled, so clearing the
    // overrides brings the true values back.
    m_rowOverrides.forHash(hash, change);
}

void Ledger::overrideNextRows(std::int64_t count, const RowOverrides::Change &change)
{
    std::lock_guard lock(m_mutex);
    m_rowOverrides.forNext(count, change);
}

void Ledger::clearRowOverrides()
{
    std::lock_guard lock(m_mutex);
    m_rowOverrides.clear();
}
