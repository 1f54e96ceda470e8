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
                 // The form asks nothing of a balance it shows too low: it reads the funded one.
                 form->getUsedTokenBalance();
                 form->setAmount(u"1"_s);
                 QTRY_VERIFY_WITH_TIMEOUT(form->isBalanceLoaded() && form->confirmAction(), 10000);
                 world.fixture().notifier.toasts.clear();
                 form->submitAction();
             })}};
}
