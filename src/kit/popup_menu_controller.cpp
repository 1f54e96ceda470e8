#include "kit/popup_menu_controller.h"

void PopupMenuController::show()
{
    setShowing(true);
}

void PopupMenuController::hide()
{
    setShowing(false);
}

void PopupMenuController::setShowing(bool showing)
{
    // Every call notifies, also without a change: a menu whose layer went
    // with a route change is built again by the next show.
    m_showing = showing;
    emit showingChanged();
}
