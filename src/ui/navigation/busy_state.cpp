/*
 * Counts holders and signals only when the count leaves zero or comes back to it.
 */
#include "ui/navigation/busy_state.h"

void BusyState::acquire()
{
    if (++m_holders == 1)
        emit busyChanged(true);
}

void BusyState::release()
{
    // An unmatched release is ignored, so the count never goes below zero.
    if (m_holders == 0)
        return;
    if (--m_holders == 0)
        emit busyChanged(false);
}

BusyScope::BusyScope(BusyState *state)
    : m_state(state)
{
    if (m_state)
        m_state->acquire();
}

BusyScope::~BusyScope()
{
    if (m_state)
        m_state->release();
}
