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

void LoadingView::setShowing(bool showing)
{
    if (m_showing == showing)
        return;
    m_showing = showing;
    emit showingChanged(showing);
}
