#pragma once

#include "core/password_gate.h"
#include "transfer/repeat_guard.h"
#include "transfer/transaction_intent.h"
#include "transfer/transaction_outcome.h"

#include <QFuture>

struct PageServices;
class ScreenContext;

// The one road from a screen's intent to a signed, broadcast transaction:
// the password gate (the intent's policy), the key on a worker, the fresh
// balances and the intent's checks, the fee, the next height, signing, the
// local record, one broadcast and the pending row. The loading overlay is
// held from the submit to the outcome (the gate's dialogs show over it), the
// key is wiped once signed, and the transaction time is the screen's clock
// in local time. The record is kept before the mail leaves, so a wallet
// that ends before the answer still names the transaction; it goes again
// when the node did not take it.
//
// Every step runs for the screen: once it is closed or gone the road ends
// there (nothing more is asked, sent or stored) and the future is
// cancelled. What the user sees of the outcome is OutcomeTable's.
class TransactionRoad
{
public:
    // A second submit while the screen's trip runs is refused: the future
    // is cancelled and nothing is asked or sent.
    static QFuture<TransactionOutcome> travel(ScreenContext &screen, TransactionIntent intent);
    // Whether a trip of the screen runs (from the submit to its outcome).
    static bool isTravelling(const ScreenContext &screen);
    // Whether a transaction the user authorised (past the password gate)
    // has no outcome yet: its broadcast may be out.
    static bool hasAuthorisedInFlight();
    // The question put to the user about an earlier mail of the subject,
    // naming its hash, the wallet that signed it and its age.
    static FailureDialog repeatQuestion(const RepeatGuard::Finding &found, const QString &walletName);
    // Tells the user a kept mail was set aside because it can never land:
    // the kept mail takenBy took its height, as the chain shows.
    static void tellSetAside(const PageServices &services, const QString &hash, const QString &takenBy);
};
