#pragma once

#include "ledger.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

// The explorer's node servers, in four kinds (its tabs: 0 PoWF DataFlow,
// 1 PoWF DNS, 2 DPoS FullNode, 3 DPoS SuperNode), as a fixture lists them,
// paged 20 to a page. Thread-safe.
class NodeServers
{
public:
    static constexpr int kTabs = 4;
    static constexpr std::int64_t kPageSize = 20;

    // The fixture's "nodeServers" section, when it has one, replaces the
    // servers: [{"tab": 0 to 3, "walletAddress", "minerAddress",
    // "maintainVoList": [{"instance", "instanceSymbol", "nodeRole",
    // "voteTotal"}]}]; a server's row is served as listed, without "tab".
    // Throws std::runtime_error on a bad one, changing nothing.
    void loadFixture(const Json &fixture);
    // The tab's page (from 1) in the explorer's page form.
    Json page(int tab, std::int64_t pageIndex) const;

private:
    mutable std::mutex m_mutex;
    std::array<std::vector<Json>, kTabs> m_servers;
};
