/*
 * Drives one shared overlay, shown by hand or following a BusyState; both write the same text key,
 * so the later write wins.
 */
#include "ui/loading_overlay.h"

#include "screens/busy_state.h"

LoadingOverlay *LoadingOverlay::instance()
{
    static LoadingOverlay overlay;
    return &overlay;
}

void LoadingOverlay::show(const QString &textKey)
{
    instance()->setTextKey(textKey);
    instance()->setShownByHand(true);
}

void LoadingOverlay::dismiss() { instance()->setShownByHand(false); }

void LoadingOverlay::followHolds(BusyState *holds)
{
    follow(holds);
    // Dropped before the null check, so a former holder can no longer change the text.
    disconnect(m_texts);
    if (!holds)
        return;
    const auto takeText = [this, holds] {
        if (holds->isBusy())
            setTextKey(holds->textKey());
    };
    m_texts = connect(holds, &BusyState::textKeyChanged, this, takeText);
    // holds may already be busy, with its text set before the connection.
    takeText();
}

void LoadingOverlay::setTextKey(const QString &textKey)
{
    if (m_textKey == textKey)
        return;
    m_textKey = textKey;
    emit textKeyChanged();
}
