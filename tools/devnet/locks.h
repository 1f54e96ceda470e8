#pragma once

#include "ledger.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The free-lock instance: a lock transaction (event DAO_FREELOCK, value > 0,
// context data {"address", "lockTovcPrice", "lockDay"}) takes its value out
// of the sender's spendable TOVC and records the period and the price; an
// unlock (value 0, context data {"hash"}) names a lock of the sender by its
// transaction hash and, from the lock's unlock height on, hands the amount
// back. On this chain one block stands for one day of the period. The lists,
// the unlock status and the statistics answer from this state. Thread-safe.
class LockBook
{
public:
    static constexpr std::int64_t kInstance = 18;
    static constexpr std::int64_t kGas = 1000000;   // 0.001 TOVC

    // Registers the instance with the ledger, whose transactions it checks and applies.
    explicit LockBook(Ledger &ledger);

    // The node API's "freelock" methods: the answer's data, or the refusal.
    struct Answer
    {
        bool ok = true;
        Json data;
        std::string refusal;
    };
    Answer answer(const std::string &method, const std::string &wallet, const std::string &hash) const;

private:
    struct Lock
    {
        std::string hash;   // the lock transaction's, which names the lock
        std::string address;
        std::int64_t units = 0;
        std::int64_t lockDay = 0;
        std::int64_t lockTovcPrice = 0;
        std::int64_t unlockHeight = 0;
        std::string unlockTx;        // set once an unlock is applied
        std::string pendingUnlock;   // an unlock taken and not yet applied
    };
    // What a transaction on the instance asks for, read from its context.
    struct Request
    {
        std::optional<Lock> lock;         // a new lock
        std::optional<std::string> unlock;   // the hash of the lock to unlock
        std::string refusal;
    };

    Request read(const ChainTx &tx) const;
    std::optional<std::string> check(const ChainTx &tx, std::int64_t blockHeight);
    std::int64_t apply(const ChainTx &tx, std::int64_t blockHeight);
    Json rowOf(const Lock &lock, std::int64_t blockHeight) const;
    Lock *find(const std::string &hash);

    Ledger &m_ledger;
    mutable std::mutex m_mutex;
    std::vector<Lock> m_locks;   // oldest first
};
