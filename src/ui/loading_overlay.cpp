#include "ui/loading_overlay.h"

LoadingOverlay *LoadingOverlay::instance()
{
    static LoadingOverlay overlay;
    return &overlay;
}

void LoadingOverlay::show() { instance()->setShownByHand(true); }
void LoadingOverlay::dismiss() { instance()->setShownByHand(false); }
