#include "ui/loading_overlay.h"

LoadingOverlay *LoadingOverlay::instance()
{
    static LoadingOverlay overlay;
    return &overlay;
}

void LoadingOverlay::show(const QString &textKey)
{
    instance()->setTextKey(textKey);
    instance()->setShowing(true);
}

void LoadingOverlay::dismiss() { instance()->setShowing(false); }

void LoadingOverlay::setShowing(bool showing)
{
    if (m_showing == showing)
        return;
    m_showing = showing;
    emit showingChanged(showing);
}

void LoadingOverlay::setTextKey(const QString &textKey)
{
    if (m_textKey == textKey)
        return;
    m_textKey = textKey;
    emit textKeyChanged();
}
