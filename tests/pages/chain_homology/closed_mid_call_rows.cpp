// The consensus-family screens closed while their call is out (tst_closed_mid_call).

#include "pages/chain_homology/chain_homology_controller.h"
#include "pages/closed_mid_call.h"

using namespace Qt::StringLiterals;
using namespace ClosedMidCall;

// Supplies one row, in which the join form is opened by its route and submitted while the
// membership lookup is the slow call.
CLOSED_MID_CALL_ROWS(chain_homology)
{
    // The join looks up membership before it asks for the password, so submitting alone reaches
    // this call and World stays unused.
    return {{.name = "family join: the membership question",
             .route = u"/chainHomology"_s,
             .screen = u"ChainHomologyController"_s,
             .slowEndpoint = u"family.getAccountLock"_s,
             .action = on<ChainHomologyController>([](ChainHomologyController *join, World &) { join->submitAction(); })}};
}
