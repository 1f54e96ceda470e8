/*
 * Keeps the book of free locks and plugs it into the ledger as an instance operation. The ledger
 * calls check when a lock or unlock transaction comes in and apply when it settles; both read the
 * same context, so a transaction is judged and carried out alike. An unlock is first reserved on
 * its lock by check and then completed by apply. The ledger makes these calls with its own mutex
 * held, so the order is ledger first, book second, and the queries must keep to it.
 */
#include "locks.h"

#include "amounts.h"
#include "chain_json.h"

#include <algorithm>

namespace {

// Gives the member only when it is a whole number above 0; a missing member, text or a real such
// as 3.0 gives nothing. An unsigned number past the signed 64-bit range turns negative in the
// conversion and is refused too.
std::optional<std::int64_t> positive(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer() || it->get<std::int64_t>() <= 0)
        return std::nullopt;
    return it->get<std::int64_t>();
}

}

LockBook::LockBook(Ledger &ledger)
    : m_ledger(ledger)
{
    // The callbacks capture this, so the book must stay alive for as long as the ledger may call
    // them.
    Ledger::InstanceOperation operation;
    operation.instance = kInstance;
    operation.symbol = "FreeLock";
    operation.instanceType = "Core";
    operation.gas = kGas;
    operation.check = [this](const ChainTx &tx, std::int64_t height) { return check(tx, height); };
    operation.apply = [this](const ChainTx &tx, std::int64_t height) { return apply(tx, height); };
    ledger.addOperation(std::move(operation));
}

LockBook::Request LockBook::read(const ChainTx &tx) const
{
    Request request;
    const Json context = ChainJson::parse(tx.context);
    // A missing member reads as null, which equals neither text, so it is refused like a wrong
    // one.
    if (!context.is_object() || context.value("eventType", Json()) != Json("DAO_FREELOCK")
        || context.value("instanceType", Json()) != Json("Core")) {
        request.refusal = "the free-lock instance takes DAO_FREELOCK transactions of the Core instance type";
        return request;
    }
    if (tx.to != "INSTANCE") {
        request.refusal = "a free lock goes to \"INSTANCE\", not " + tx.to;
        return request;
    }
    const Json data = context.value("data", Json());
    if (!data.is_object()) {
        request.refusal = "the free lock's context data must be an object";
        return request;
    }
    // The value alone tells the two kinds apart: 0 is an unlock, anything else is read as a new
    // lock.
    if (tx.value == 0) {
        const auto hash = data.find("hash");
        if (data.size() != 1 || hash == data.end() || !hash->is_string())
            request.refusal = "an unlock's context data is {\"hash\": text}";
        else
            request.unlock = hash->get<std::string>();
        return request;
    }
    const auto day = positive(data, "lockDay");
    const auto price = positive(data, "lockTovcPrice");
    if (data.value("address", Json()) != Json(tx.from) || !day || !price) {
        request.refusal = "a lock's context data is {\"address\": the sender, \"lockTovcPrice\" and \"lockDay\": "
                          "positive whole numbers}";
        return request;
    }
    if (tx.token != 1) {
        request.refusal = "only TOVC can be locked";
        return request;
    }
    // The unlock height stays 0 here because it depends on the block in which the lock settles;
    // apply fills it in.
    request.lock = Lock{tx.hash, tx.from, tx.value, *day, *price, 0, {}, {}};
    return request;
}

std::optional<std::string> LockBook::check(const ChainTx &tx, std::int64_t blockHeight)
{
    const Request request = read(tx);
    if (!request.refusal.empty())
        return request.refusal;
    // A new lock needs nothing from the book, so it passes without taking the mutex.
    if (!request.unlock)
        return std::nullopt;
    std::lock_guard lock(m_mutex);
    Lock *held = find(*request.unlock);
    // An unknown hash and another sender's lock get the same refusal.
    if (!held || held->address != tx.from)
        return "no lock " + *request.unlock + " of " + tx.from;
    if (!held->unlockTx.empty() || !held->pendingUnlock.empty())
        return "the lock " + held->hash + " is already unlocked";
    if (blockHeight < held->unlockHeight)
        return "the lock " + held->hash + " unlocks at height " + std::to_string(held->unlockHeight)
               + "; the chain is at " + std::to_string(blockHeight);
    // Reserves the lock for this transaction, so a second unlock is refused while the first is
    // still pending.
    held->pendingUnlock = tx.hash;
    return std::nullopt;
}

std::int64_t LockBook::apply(const ChainTx &tx, std::int64_t blockHeight)
{
    Request request = read(tx);
    std::lock_guard lock(m_mutex);
    if (request.lock) {
        // A lock of 3 days settled at height 5 gets unlock height 8: check refuses an unlock at 7
        // and takes it at 8.
        request.lock->unlockHeight = blockHeight + request.lock->lockDay;   // a block a day
        m_locks.push_back(*request.lock);
        return 0;
    }
    Lock *held = request.unlock ? find(*request.unlock) : nullptr;
    // Only the unlock that check reserved gives coins back; any other transaction returns 0 units
    // and leaves the lock as it was.
    if (!held || held->pendingUnlock != tx.hash)
        return 0;
    held->pendingUnlock.clear();
    held->unlockTx = tx.hash;
    return held->units;
}

// Callers must hold m_mutex and drop the pointer before releasing it, since a later push_back may
// move the locks.
LockBook::Lock *LockBook::find(const std::string &hash)
{
    const auto it = std::find_if(m_locks.begin(), m_locks.end(), [&](const Lock &l) { return l.hash == hash; });
    return it == m_locks.end() ? nullptr : &*it;
}

Json LockBook::rowOf(const Lock &lock, std::int64_t blockHeight) const
{
    // A pending unlock already closes the lock here, although unlockTx in the row stays null until
    // it is applied.
    const bool open = lock.unlockTx.empty() && lock.pendingUnlock.empty();
    return Json{{"address", lock.address},
                {"lockTovcPrice", double(lock.lockTovcPrice)},
                {"lockDay", lock.lockDay},
                {"unlockTovcBlockHeight", lock.unlockHeight},
                {"lockTx", lock.hash},
                {"amountDouble", Amounts::coins(lock.units)},
                {"hash", lock.hash},
                {"unlockTx", lock.unlockTx.empty() ? Json() : Json(lock.unlockTx)},
                {"withdrawTx", nullptr},
                {"isShowApplyLock", open && blockHeight >= lock.unlockHeight}};
}

LockBook::Answer LockBook::answer(const std::string &method, const std::string &wallet, const std::string &hash) const
{
    const std::int64_t height = m_ledger.blockHeight();   // before our own lock: the ledger takes its first
    std::lock_guard lock(m_mutex);
    if (method == "getAccountLockList" || method == "getAllLockList") {
        const bool all = method == "getAllLockList";
        Json rows = Json::array();
        for (auto it = m_locks.rbegin(); it != m_locks.rend(); ++it)   // newest first
            if (all || it->address == wallet)
                rows.push_back(rowOf(*it, height));
        return {true, rows, {}};
    }
    if (method == "getUnlockStatus") {
        // An unknown hash answers false rather than a refusal, and the wallet plays no part.
        const auto it = std::find_if(m_locks.begin(), m_locks.end(), [&](const Lock &l) { return l.hash == hash; });
        return {true, it != m_locks.end() && rowOf(*it, height).value("isShowApplyLock", false), {}};
    }
    if (method == "getLockStat") {
        std::int64_t count = 0;
        std::int64_t units = 0;
        for (const Lock &held : m_locks)
            if (held.unlockTx.empty()) {
                ++count;
                units += held.units;
            }
        return {true, Json{{"lockItemTotal", count}, {"lockAmountTotal", Amounts::coins(units)}}, {}};
    }
    return {false, nullptr, "unknown method freelock." + method};
}
