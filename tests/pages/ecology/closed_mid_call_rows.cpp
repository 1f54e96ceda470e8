// The ecology screens closed while their call is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"

using namespace Qt::StringLiterals;

CLOSED_MID_CALL_ROWS(ecology)
{
    return {{.name = "listing application: categories",
             .route = u"/applyAdmission"_s,
             .screen = u"ApplyAdmissionController"_s,
             .slowEndpoint = u"/api/v1/dappCategory/list"_s}};
}
