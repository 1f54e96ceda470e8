#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What the chain requires of each kind of transaction it takes, as one table
// (chain_rules.cpp): the transaction type, the instance it runs on, its
// receiver, value and token, the instance type and the referrer and
// cross-target instances its context names, the keys of its context data
// (in order, with their JSON kinds), the instance whose fee it pays, the
// instance its broadcast names, and the height counter it reads and
// advances. A broadcast whose fields differ from its kind's row is refused
// with a message naming the field.
struct ChainTx;

namespace ChainRules {

// An account's height counter: (instance, address, token).
struct Counter
{
    std::int64_t instance = 0;
    std::int64_t token = 0;
};

// What the rules need to know of the chain's state.
struct ChainView
{
    std::int64_t nativeToken = 1;
    // The token id an instance runs on; nothing for an unknown instance.
    std::function<std::optional<std::int64_t>(std::int64_t instance)> tokenOf;
};

struct Judgement
{
    std::string refusal;        // empty: the transaction has the shape of its kind
    std::string kind;           // the row's name ("vote", "free lock", ...)
    Counter height;             // the counter its height reads and advances
    std::int64_t feeInstance = 0;   // whose fee its gas must cover
};

// The transaction against the row of its kind.
Judgement judge(const ChainTx &tx, const ChainView &view);

}
