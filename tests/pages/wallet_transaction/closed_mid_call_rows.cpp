// The transfer screens closed while their call is out (tst_closed_mid_call).

#include "pages/closed_mid_call.h"
#include "pages/wallet_transaction/send_controller.h"

using namespace Qt::StringLiterals;
using namespace ClosedMidCall;

// Supplies one row to the shared closed-mid-call test: open the send page, fill in a freshly made
// address and an amount, then submit.
CLOSED_MID_CALL_ROWS(wallet_transaction)
{
    return {{.name = "send: the key for the transfer",
             .route = u"/walletSend"_s,
             .arguments = {{u"symbol"_s, u"TOVC"_s}, {u"tokenId"_s, 1}},
             .screen = u"SendController"_s,
             .action = on<SendController>([](SendController *send, World &) {
                 // The form is filled only once the fee and balance are in; "--" is the balance
                 // text until then.
                 QTRY_VERIFY_WITH_TIMEOUT(send->feeLoaded() && send->balanceText() != u"--"_s, 10000);
                 send->setAddress(PageFixture::addressOf(MnemonicGenerator::getWords()));
                 send->setAmount(u"1"_s);
                 send->submitAction();
             })}};
}
