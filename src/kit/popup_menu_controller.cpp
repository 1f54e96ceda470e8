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
    if (m_showing == showing)
        return;
    m_showing = showing;
    emit showingChanged();
}
