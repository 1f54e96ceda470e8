/*
 * Keeps, for each lagging counter, how far its answers fall short of the true height and how long
 * that lasts. set() stores what it is given, so a setting goes through check() first. answer()
 * spends the reads and drops an entry that no longer lags, while state() merely skips such
 * entries.
 */
#include "counter_lag.h"

#include <algorithm>
#include <stdexcept>

void CounterLag::check(const Setting &setting)
{
    if (setting.behind < 0 || setting.behind > maxBehind)
        throw std::runtime_error("\"behind\" must be a whole number from 0 to " + std::to_string(maxBehind)
                                 + " (0 sets the lag off)");
    if (setting.reads < untilOff || setting.reads > maxReads)
        throw std::runtime_error("\"reads\" must be -1 to " + std::to_string(maxReads) + " (-1: until set off)");
    if (setting.time.count() < 0 || setting.time.count() > maxMs)
        throw std::runtime_error("\"ms\" must be 0 to " + std::to_string(maxMs));
    if (setting.behind > 0 && setting.reads == 0 && setting.time.count() == 0)
        throw std::runtime_error("give \"reads\" (-1: until set off) or \"ms\" for a counter to lag");
}

void CounterLag::set(const Key &key, const Setting &setting, Clock::time_point now)
{
    if (setting.behind == 0) {
        m_lagging.erase(key);
        return;
    }
    // With a time of 0 `until` equals `now`, so the reads alone decide how long the lag lasts.
    m_lagging[key] = Lagging{setting.behind, setting.reads, now + setting.time};
}

std::int64_t CounterLag::answer(const Key &key, std::int64_t height, Clock::time_point now)
{
    const auto found = m_lagging.find(key);
    if (found == m_lagging.end())
        return height;
    Lagging &lagging = found->second;
    if (!lagging.lags(now)) {
        m_lagging.erase(found);
        return height;
    }
    // Only a positive count is spent: untilOff stays -1, and at 0 the time alone keeps the lag.
    if (lagging.readsLeft > 0)
        --lagging.readsLeft;
    // A true height of 5 with behind 3 answers 2; with behind 9 it answers 0.
    return std::max<std::int64_t>(0, height - lagging.behind);
}

Json CounterLag::state(Clock::time_point now) const
{
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    Json list = Json::array();
    for (const auto &[key, lagging] : m_lagging) {
        if (!lagging.lags(now))
            continue;
        const auto left = std::max(Clock::duration::zero(), lagging.until - now);
        list.push_back({{"instance", std::get<0>(key)},
                        {"address", std::get<1>(key)},
                        {"token", std::get<2>(key)},
                        {"behind", lagging.behind},
                        {"reads", lagging.readsLeft},
                        {"ms", duration_cast<milliseconds>(left).count()}});
    }
    return list;
}
