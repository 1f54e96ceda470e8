/*
 * Sorts a fixture's server rows into one list for each tab and serves them a page at a time.
 */
#include "node_servers.h"

#include "chain_event.h"

#include <stdexcept>

void NodeServers::loadFixture(const Json &fixture)
{
    if (!fixture.is_object() || !fixture.contains("nodeServers"))
        return;
    std::array<std::vector<Json>, kTabs> servers;
    for (const Json &server : FixtureRead::list(fixture, "nodeServers")) {
        const std::int64_t tab = FixtureRead::whole(server, "tab", "nodeServers");
        if (tab >= kTabs)
            throw std::runtime_error("fixture: \"nodeServers.tab\" must be 0 to 3");
        Json row = server;
        row.erase("tab");
        servers[std::size_t(tab)].push_back(std::move(row));
    }
    // Locked only once every row has been read, so a throw above leaves the old servers in place.
    std::lock_guard lock(m_mutex);
    m_servers = std::move(servers);
}

Json NodeServers::page(int tab, std::int64_t pageIndex) const
{
    std::lock_guard lock(m_mutex);
    // Pages count from 1 here and from 0 in the call, so page 1 asks for index 0.
    return explorerPage(m_servers[std::size_t(tab)], pageIndex - 1, kPageSize);
}
