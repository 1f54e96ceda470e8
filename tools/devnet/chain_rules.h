#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the chain requires of each kind of transaction it takes, as one table
// (chain_rules.cpp): the transaction type, the instance it runs on, its
// receiver, value and the coin it pays in, the instance type and the referrer and
// cross-target instances its context names, the keys of its context data
// (in order, with their JSON kinds), the instance whose fee it pays, the
// instance its broadcast names, and the height counter it reads and
// advances. A broadcast whose fields differ from its kind's row is refused
// with a message naming the field.
struct ChainTx;

namespace ChainRules {

// The height counters a transaction may read, of an account: (instance,
// address, token) for each of the tokens, in order. The first whose next
// height the transaction's is advances.
struct Counters
{
    std::int64_t instance = 0;
    std::vector<std::int64_t> tokens;
};

// What the rules need to know of the chain's state.
struct ChainView
{
    std::int64_t nativeToken = 1;
    // The token id an instance runs on; nothing for an unknown instance.
    std::function<std::optional<std::int64_t>(std::int64_t instance)> tokenOf;
    // The token id of a coin, by its symbol; nothing for an unknown coin.
    std::function<std::optional<std::int64_t>(const std::string &symbol)> tokenNamed;
    // The tokens the chain's instances run on, in the order of its instances.
    std::function<std::vector<std::int64_t>()> instanceTokens;
};

struct Judgement
{
    std::string refusal;        // empty: the transaction has the shape of its kind
    std::string kind;           // the row's name ("vote", "free lock", ...)
    Counters height;            // the counters its height may read and advance
    std::int64_t feeInstance = 0;   // whose fee its gas must cover
};

// The transaction against the row of its kind.
Judgement judge(const ChainTx &tx, const ChainView &view);

}
