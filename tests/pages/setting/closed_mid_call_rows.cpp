// The settings screens closed while their call is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"
#include "pages/setting/batch_create_controller.h"

using namespace Qt::StringLiterals;
using namespace ClosedMidCall;

// Gives the closed-mid-call test its settings row: a valid batch form is filled in and started, so
// that the derivation of three wallets is the call that is out.
CLOSED_MID_CALL_ROWS(setting)
{
    return {{.name = "batch creation: deriving the wallets",
             .route = u"/batchCreate"_s,
             .screen = u"BatchCreateController"_s,
             .action = on<BatchCreateController>([](BatchCreateController *batch, World &) {
                 batch->setNameText(u"Late"_s);
                 batch->setPwdText(CoreFixture::kPassword);
                 // Must equal the first password to enable the form.
                 batch->setPwdRepeatText(CoreFixture::kPassword);
                 batch->setNumText(u"3"_s);
                 batch->nextAction();
             })}};
}
