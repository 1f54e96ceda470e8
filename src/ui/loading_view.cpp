/*
 * Both calls end in SpinnerState's by-hand flag on the one shared instance.
 */
#include "ui/loading_view.h"

LoadingView *LoadingView::singleton()
{
    static LoadingView view;
    return &view;
}

void LoadingView::show()
{
    setShownByHand(true);
}

void LoadingView::dismiss()
{
    setShownByHand(false);
}
