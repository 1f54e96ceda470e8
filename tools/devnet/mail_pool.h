#pragma once

#include "ledger.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A node that answers a broadcast with its hash before it counts the mail:
// the mail waits in its pool for a set time, uncounted and unknown to every
// look-up, and is then taken as if broadcast at that moment (or, dropping,
// forgotten, as a node that lost it). Only the mails broadcast while the
// setting is on wait; each keeps the setting it came under.
class MailPool
{
public:
    using Clock = std::chrono::steady_clock;

    struct Setting
    {
        std::chrono::milliseconds hold{0};   // 0: off, mails are taken at once
        std::int64_t times = -1;             // the next `times` mails; -1: every mail while on
        bool drop = false;                   // forgotten when their time is up, never taken
    };
    static constexpr std::int64_t maxMs = 24 * 3600 * 1000;

    void set(Setting setting);
    // Holds the mail when the setting says so; false: take it now.
    bool hold(const ChainTx &tx);
    // A mail the pool holds already is known, as on any node.
    std::optional<std::string> heldRefusal(const ChainTx &tx) const;
    // The mails whose time is up and that are to be taken now, in the order
    // they came; the dropped ones go with them.
    std::vector<ChainTx> due();
    // {"ms", "times", "drop", "held"}
    Json state() const;

private:
    struct Held
    {
        ChainTx tx;
        Clock::time_point until;
        bool drop = false;
    };

    mutable std::mutex m_mutex;
    Setting m_setting;
    std::vector<Held> m_held;
};
