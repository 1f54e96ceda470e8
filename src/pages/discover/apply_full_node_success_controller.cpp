/*
 * Ends the application by going back through the open pages until the main home page is reached.
 */
#include "pages/discover/apply_full_node_success_controller.h"

#include "screens/navigator.h"

using namespace Qt::StringLiterals;

ApplyFullNodeSuccessController::ApplyFullNodeSuccessController(QObject *parent)
    : PageController(parent)
{
}

void ApplyFullNodeSuccessController::okAction()
{
    services().navigator->backUntil(u"/mainHome"_s);
}
