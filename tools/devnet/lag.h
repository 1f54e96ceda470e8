#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>

// An explorer, and a node's detail of a transaction, run behind the node's
// counter: the counter counts a mail as soon as the node takes it, while a
// look-up of its hash still answers "unknown" for a while. The lag hides
// the transactions the node takes while it is set, from each endpoint that
// looks them up, for a time since the node took them and/or for their
// first look-ups there. Settlement goes on underneath. Not locked: the
// ledger's lock guards it.
class Lag
{
public:
    using Clock = std::chrono::steady_clock;

    // The endpoints that hide a lagging transaction; each counts its own look-ups.
    enum class Endpoint { ExplorerDetail, ExplorerPages, NodeDetail };
    static constexpr std::size_t kEndpoints = 3;

    struct Setting
    {
        std::chrono::milliseconds time{0};   // hidden until this long after the node took it
        std::int64_t lookups = 0;            // and for this many look-ups on each endpoint
        bool on() const { return time.count() > 0 || lookups > 0; }
    };
    static constexpr std::int64_t maxMs = 24 * 3600 * 1000;
    static constexpr std::int64_t maxLookups = 1000000;

    // Applies to the transactions taken from now on; those hidden already
    // keep the setting they were taken under.
    void set(Setting setting) { m_setting = setting; }
    Setting setting() const { return m_setting; }

    // The node took the transaction now.
    void taken(const std::string &hash, Clock::time_point now);
    // Whether a look-up of the hash on the endpoint finds nothing; counts it.
    bool hides(const std::string &hash, Endpoint endpoint, Clock::time_point now);
    // Every transaction hidden so far shows from now on.
    void revealAll() { m_hidden.clear(); }
    // The transactions still hidden from one endpoint or more.
    std::int64_t hiddenCount(Clock::time_point now) const;

private:
    struct Hidden
    {
        Clock::time_point until;
        std::int64_t lookups = 0;
        std::array<std::int64_t, kEndpoints> seen{};   // look-ups so far, by endpoint
    };
    static bool stillHidden(const Hidden &hidden, std::size_t endpoint, Clock::time_point now);
    static bool hiddenAnywhere(const Hidden &hidden, Clock::time_point now);

    Setting m_setting;
    std::map<std::string, Hidden> m_hidden;
};
