// The explorer's wallet report: what a set of addresses holds together.

#include "ledger.h"

#include <limits>
#include <map>
#include <set>

Json Ledger::allBalances(const std::vector<std::string> &addresses) const
{
    std::lock_guard lock(m_mutex);
    // An address sent twice counts once, as it is one account.
    const std::set<std::string> accounts(addresses.begin(), addresses.end());
    std::map<std::int64_t, std::int64_t> byToken;
    for (const auto &[key, units] : m_balances) {
        if (!accounts.count(std::get<1>(key)))
            continue;
        // Each balance fits in 64 bits, their sum need not: it stops at the top.
        std::int64_t &sum = byToken[std::get<2>(key)];
        if (__builtin_add_overflow(sum, units, &sum))
            sum = std::numeric_limits<std::int64_t>::max();
    }
    Json rows = Json::array();
    for (const auto &[token, units] : byToken)
        rows.push_back(balanceRow(token, units, std::string()));
    return rows;
}
