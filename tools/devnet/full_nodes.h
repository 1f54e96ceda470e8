#pragma once

#include "ledger.h"

#include <httplib.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The full-node instance (4, "FNC"): one application record per beneficiary
// address, the next index number per project, and the payments and the
// activation that move a record. A payment moves the record only once the
// chain has settled its transaction, so a wallet waiting for it really
// polls. The record lookup is answered only with the deployment's access
// code. Thread-safe; it reads the ledger, which never calls back.
class FullNodes
{
public:
    explicit FullNodes(Ledger &ledger);

    struct Answer
    {
        bool ok = true;
        std::string message;
        Json data;
    };

    // The code the record lookup requires ("psw"); written into the
    // wallet's configuration.
    std::string accessCode() const;

    // The answer of a node-API call of the module "fullnode"; nothing for
    // another call.
    std::optional<Answer> answer(const std::string &call, const httplib::Request &request);

    // Why a checked transaction of a full-node event is refused; nothing
    // for a sound one or another event.
    std::optional<std::string> refusal(const ChainTx &tx) const;
    // A full-node transaction the chain took: it acts once settled.
    void accepted(const ChainTx &tx);
    // Whether the address holds an activated credential, as beneficiary or
    // as the owner who applied: the vote instance counts it a full node,
    // enabled and online.
    bool isActivated(const std::string &address);
    // An activation's explorer row carries the instance's verdict: status 1
    // when it activated the credential, 2 when the application was not
    // ready for it.
    void stamp(Json &row);

    // The fixture's "fullNode" section, when it has one: "accessCode",
    // "nextIndex" ({project: number}), "required" ({kind: units of the
    // second payment}), "records" (whole records, by "beneficiaryAddress"),
    // "hiddenLookups" ({address: lookups answered null before the record
    // shows}), "activationStatus" (a status every activation gets). Throws
    // std::runtime_error on a bad section, changing nothing.
    void loadFixture(const Json &fixture);
    // Settles what the chain has settled first.
    Json state();

    static constexpr std::int64_t kInstance = 4;

private:
    struct Pending
    {
        ChainTx tx;
        std::string event;
        Json data;
    };

    void settle();
    void apply(const Pending &payment, const Json &detail);
    Json *recordById(std::int64_t id, const std::string &project);
    Json newRecord(const std::string &kind, const Pending &payment, const Json &detail);

    Ledger &m_ledger;
    mutable std::mutex m_mutex;
    std::string m_accessCode;
    std::map<std::string, Json> m_records;   // by beneficiary
    std::map<std::string, std::int64_t> m_nextIndex;
    std::map<std::string, std::int64_t> m_required;
    std::map<std::string, std::int64_t> m_hiddenLookups;
    std::optional<std::int64_t> m_activationStatus;
    std::vector<Pending> m_pending;
    std::map<std::string, std::int64_t> m_verdicts;   // activation hash -> status
};
