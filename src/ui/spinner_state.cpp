/*
 * Folds three inputs (by hand, held, beneath a dialog) into two outputs; every setter stores its
 * input and lets update() work them out.
 */
#include "ui/spinner_state.h"

#include "screens/busy_state.h"

void SpinnerState::setShownByHand(bool shown)
{
    m_byHand = shown;
    update();
}

void SpinnerState::follow(BusyState *holds)
{
    // Without this the state followed before would go on changing m_held.
    disconnect(m_holds);
    // busyChanged tells only of later changes, so the present state is read here.
    m_held = holds && holds->isBusy();
    if (holds) {
        m_holds = connect(holds, &BusyState::busyChanged, this, [this](bool busy) {
            m_held = busy;
            update();
        });
    }
    update();
}

void SpinnerState::setBeneathDialog(bool beneath)
{
    m_beneathDialog = beneath;
    update();
}

void SpinnerState::update()
{
    // Held beneath a dialog gives showing false but waiting true; shown by hand gives both true,
    // dialog or not.
    const bool showing = m_byHand || (m_held && !m_beneathDialog);
    const bool waiting = m_byHand || m_held;
    if (showing != m_showing) {
        m_showing = showing;
        emit showingChanged(showing);
    }
    if (waiting != m_waiting) {
        m_waiting = waiting;
        emit waitingChanged();
    }
}
