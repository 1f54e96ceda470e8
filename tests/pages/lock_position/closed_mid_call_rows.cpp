// The free-lock screens closed while their call is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"
#include "pages/lock_position/lock_position_controller.h"

using namespace Qt::StringLiterals;
using namespace ClosedMidCall;

CLOSED_MID_CALL_ROWS(lock_position)
{
    return {{.name = "free lock: the key for the lock",
             .route = u"/lockPosition"_s,
             .screen = u"LockPositionController"_s,
             .action = on<LockPositionController>([](LockPositionController *form, World &world) {
                 QVERIFY(world.fixture().fund(Session::instance()->walletAddress(), 5 * kCoin, 18));
                 QTRY_VERIFY_WITH_TIMEOUT(form->isGasLoaded() && form->isBalanceLoaded(), 10000);
                 form->setAmount(u"1"_s);
                 form->submitAction();
             })}};
}
