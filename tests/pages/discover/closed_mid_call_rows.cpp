// The full-node application closed while its call is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"
#include "pages/discover/apply_full_node_fifth_controller.h"

using namespace Qt::StringLiterals;
using namespace ClosedMidCall;

// Adds one row: once the gas is loaded, nextAction() starts the call that is out when the screen
// closes. No slowEndpoint is named, so the workers are held instead.
CLOSED_MID_CALL_ROWS(discover)
{
    return {{.name = "full-node activation: the key",
             .route = u"/applyFullNodeFifth"_s,
             .screen = u"ApplyFullNodeFifthController"_s,
             .action = on<ApplyFullNodeFifthController>([](ApplyFullNodeFifthController *fifth, World &) {
                 QTRY_VERIFY_WITH_TIMEOUT(fifth->gasLoaded(), 10000);
                 fifth->nextAction();
             })}};
}
