#pragma once

#include "core/big_integer.h"
#include "store/entities/wallet_trans_record_entity.h"

#include <QFuture>
#include <QString>
#include <QUrl>

#include <optional>

class Clock;
class DBUtil;
class QObject;

// A page's transfer this device kept and has not seen settle, which the
// page asks for again (the same origin, payer, payee, token and amount: a
// page told "status unknown" asks again as a plain retry does), and what
// the chain says of it, looked up before the new dialog opens. The dialog
// names it; a mail not taken gives the new one its height, so the chain
// takes one of the two at most.
struct KeptPageTransfer
{
    // The kind a page's transfer is kept as.
    static constexpr qint64 kTansType = 5;

    enum class Standing {
        NotTaken,      // the account's counter stays one below its height
        Taken,         // at or past it, and the node has not settled it: on its way
        Behind,        // stays further below, and nobody shows it: the count may lag, or the chain be another
        Unknown,       // the node could not be asked
        // Below it, read so only a short while: maybe a node that has not
        // counted it yet. Nothing is said of it nor signed on it.
        ReadsBehind,
    };

    WalletTransRecordEntity record;
    Standing standing = Standing::Unknown;

    // What a page's transfer is kept under: one purchase as the page names it.
    static QString subjectOf(const QUrl &origin, const QString &payee, qint64 token, const BigInteger &units);

    // The newest such transfer of the payer on the instance that has not
    // settled, with its standing; none when there is none. A kept transfer
    // the node shows settled is noted so on the way and passed by, as is one
    // whose height another kept mail took. The continuations run for the
    // context.
    static QFuture<std::optional<KeptPageTransfer>> find(QObject *context, DBUtil &store, const Clock &clock,
                                                         qint64 instance, const QString &payer, const QString &subject);
};
