#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

using Json = nlohmann::ordered_json;

// A node behind a load balancer that has not yet counted every mail the
// chain took: its reads of a height counter answer less than the count.
// Each lagging counter answers `behind` below the count (never below 0)
// until `reads` of its reads are answered and `time` has passed since it was
// set, whichever comes last. Only the answer lags: the height a mail must
// carry and "already known" follow the true count. Not locked: the
// ledger's lock guards it.
class CounterLag
{
public:
    using Clock = std::chrono::steady_clock;
    using Key = std::tuple<std::int64_t, std::string, std::int64_t>;   // (instance, address, token)

    struct Setting
    {
        std::int64_t behind = 0;              // 0: off
        std::int64_t reads = 0;               // reads answered low; untilOff: every read until set off
        std::chrono::milliseconds time{0};    // and answered low until this long after it was set
    };
    static constexpr std::int64_t untilOff = -1;
    static constexpr std::int64_t maxBehind = 1000000000;
    static constexpr std::int64_t maxReads = 1000000;
    static constexpr std::int64_t maxMs = 24 * 3600 * 1000;

    // Throws std::runtime_error for a setting out of range, or one that
    // lags with neither reads nor time.
    static void check(const Setting &setting);
    // Replaces the counter's setting; behind 0 sets it off.
    void set(const Key &key, const Setting &setting, Clock::time_point now);
    // What a read of the counter answers now, given its true height; counts the read.
    std::int64_t answer(const Key &key, std::int64_t height, Clock::time_point now);
    void clear() { m_lagging.clear(); }

    // [{"instance", "address", "token", "behind", "reads", "ms"}]: the
    // counters that still lag, with the reads (-1: until set off) and the
    // milliseconds left.
    Json state(Clock::time_point now) const;

private:
    struct Lagging
    {
        std::int64_t behind = 0;
        std::int64_t readsLeft = 0;
        Clock::time_point until;
        bool lags(Clock::time_point now) const { return readsLeft != 0 || now < until; }
    };

    std::map<Key, Lagging> m_lagging;
};
