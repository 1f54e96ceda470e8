/*
 * Keeps one entry per hidden hash, with a deadline and a look-up count for each endpoint. A
 * look-up both asks and counts, and the entry goes once no endpoint hides the hash any more.
 */
#include "lag.h"

#include <algorithm>

void Lag::taken(const std::string &hash, Clock::time_point now)
{
    if (m_setting.on())
        m_hidden[hash] = Hidden{now + m_setting.time, m_setting.lookups, {}};
}

bool Lag::stillHidden(const Hidden &hidden, std::size_t endpoint, Clock::time_point now)
{
    // Both limits must be passed: with no time and 2 look-ups, the first two on an endpoint find
    // nothing and the third shows the transaction, whatever the other endpoints counted.
    return now < hidden.until || hidden.seen[endpoint] < hidden.lookups;
}

bool Lag::hiddenAnywhere(const Hidden &hidden, Clock::time_point now)
{
    for (std::size_t e = 0; e < hidden.seen.size(); ++e)
        if (stillHidden(hidden, e, now))
            return true;
    return false;
}

bool Lag::hides(const std::string &hash, Endpoint endpoint, Clock::time_point now)
{
    const auto found = m_hidden.find(hash);
    if (found == m_hidden.end())
        return false;
    Hidden &hidden = found->second;
    const auto at = std::size_t(endpoint);
    const bool hide = stillHidden(hidden, at, now);
    if (hide)
        ++hidden.seen[at];
    // Shown on every endpoint for good: nothing left to count.
    if (!hiddenAnywhere(hidden, now))
        m_hidden.erase(found);
    return hide;
}

std::int64_t Lag::hiddenCount(Clock::time_point now) const
{
    return std::count_if(m_hidden.begin(), m_hidden.end(),
                         [now](const auto &entry) { return hiddenAnywhere(entry.second, now); });
}
