#pragma once

#include "core/big_integer.h"
#include "net/json_record.h"
#include "store/entities/wallet_trans_record_entity.h"

#include <QString>
#include <QUrl>

#include <optional>

class DBUtil;

// A page's transfer this device kept, which the page asks for again (the
// same origin, payer, payee, token and amount: a page told "status
// unknown" asks again as a plain retry does). The dialog names it; the
// transaction road's guard then sends that very mail again, or asks.
struct KeptPageTransfer
{
    // The kind a page's transfer is kept as.
    static constexpr qint64 kTansType = 5;

    // What a page's transfer is kept under: one purchase as the page names it.
    static Json subjectOf(const QUrl &origin, const QString &payee, qint64 token, const BigInteger &units);

    // The payer's newest such transfer on the instance that the chain has
    // not shown settled or ended, if any.
    static std::optional<WalletTransRecordEntity> find(DBUtil &store, qint64 instance, const QString &payer,
                                                       const Json &subject);
};
