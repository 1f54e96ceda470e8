#include "screens/busy_state.h"

void BusyState::acquire(const QString &textKey)
{
    const QString shown = this->textKey();
    m_keys.append(textKey);
    const bool first = ++m_holders == 1;
    // The text first: the overlay never shows with an earlier one.
    if (this->textKey() != shown)
        emit textKeyChanged();
    if (first)
        emit busyChanged(true);
}

void BusyState::release(const QString &textKey)
{
    if (m_holders == 0)
        return;
    const QString shown = this->textKey();
    // The last of its key goes: an older holder of the same key keeps it.
    const qsizetype at = m_keys.lastIndexOf(textKey);
    m_keys.removeAt(at >= 0 ? at : m_keys.size() - 1);
    if (--m_holders == 0)
        emit busyChanged(false);
    if (this->textKey() != shown)
        emit textKeyChanged();
}

BusyScope::BusyScope(BusyState *state, QString textKey)
    : m_state(state)
    , m_textKey(std::move(textKey))
{
    if (m_state)
        m_state->acquire(m_textKey);
}

BusyScope::~BusyScope()
{
    if (m_state)
        m_state->release(m_textKey);
}
