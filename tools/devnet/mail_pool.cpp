/*
 * Parks broadcast transactions for a set time: hold() stamps each with its own deadline and drop
 * flag, and due() later hands back the expired ones, so a new setting leaves those already waiting
 * as they were.
 */
#include "mail_pool.h"

#include <algorithm>

void MailPool::set(Setting setting)
{
    std::lock_guard lock(m_mutex);
    m_setting = setting;
}

bool MailPool::hold(const ChainTx &tx)
{
    std::lock_guard lock(m_mutex);
    if (m_setting.hold.count() <= 0 || m_setting.times == 0)
        return false;
    // A negative count is left as it is and so never runs out; a positive one is used up mail by
    // mail, and at 0 the check above stops the holding.
    if (m_setting.times > 0)
        --m_setting.times;
    m_held.push_back({tx, Clock::now() + m_setting.hold, m_setting.drop});
    return true;
}

std::optional<std::string> MailPool::heldRefusal(const ChainTx &tx) const
{
    std::lock_guard lock(m_mutex);
    const bool held = std::any_of(m_held.cbegin(), m_held.cend(), [&tx](const Held &h) { return h.tx.hash == tx.hash; });
    if (!held)
        return std::nullopt;
    return "transaction " + tx.hash + " is already known";
}

std::vector<ChainTx> MailPool::due()
{
    std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    std::vector<ChainTx> taken;
    std::vector<Held> waiting;
    // An expired mail marked to drop goes into neither list, so replacing m_held forgets it.
    for (Held &held : m_held) {
        if (held.until > now)
            waiting.push_back(std::move(held));
        else if (!held.drop)
            taken.push_back(std::move(held.tx));
    }
    m_held = std::move(waiting);
    return taken;
}

Json MailPool::state() const
{
    std::lock_guard lock(m_mutex);
    return {{"ms", m_setting.hold.count()}, {"times", m_setting.times}, {"drop", m_setting.drop},
            {"held", m_held.size()}};
}
