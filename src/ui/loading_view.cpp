#include "ui/loading_view.h"

LoadingView *LoadingView::singleton()
{
    static LoadingView view;
    return &view;
}

void LoadingView::show()
{
    setShowing(true);
}

void LoadingView::dismiss()
{
    setShowing(false);
}

void LoadingView::follow(BusyState *state)
{
    connect(state, &BusyState::busyChanged, this, [this, state = QPointer<BusyState>(state)](bool busy) {
        if (!busy) {
            dismiss();
            return;
        }
        QTimer::singleShot(StartDelayMs, this, [this, state] {
            if (state && state->isBusy())
                show();
        });
    });
}

void LoadingView::setShowing(bool showing)
{
    if (m_showing == showing)
        return;
    m_showing = showing;
    emit showingChanged(showing);
}
