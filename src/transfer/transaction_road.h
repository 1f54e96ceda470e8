#pragma once

#include "transfer/transaction_intent.h"
#include "transfer/transaction_outcome.h"

#include <QFuture>

class PageController;

// The one road from a screen's intent to a signed, broadcast transaction:
// the password gate (the intent's policy), the key on a worker, the fresh
// balances and the intent's checks, the fee, the next height, signing, one
// broadcast, the pending row and the local record. The loading overlay is
// up from the gate's end to the outcome, the key is wiped once signed, and
// the transaction time is the screen's clock in local time.
//
// Every step runs for the screen: once it is closed or gone the road ends
// there (nothing more is asked, sent or stored) and the future is
// cancelled. What the user sees of the outcome is OutcomeTable's.
class TransactionRoad
{
public:
    static QFuture<TransactionOutcome> travel(PageController &screen, TransactionIntent intent);
};
