/*
 * Looks up a page's earlier transfer by the text of its subject, so a repeated request can be
 * recognised.
 */
#include "bridge/kept_page_transfer.h"

#include "flows/connected_origins.h"
#include "store/db_util.h"
#include "transfer/repeat_guard.h"

#include <QDebug>

Json KeptPageTransfer::subjectOf(const QUrl &origin, const QString &payee, qint64 token, const BigInteger &units)
{
    // Changing a member or its form would stop records kept before from matching; units go as
    // text, so large amounts keep every digit.
    return Json{{"origin", BridgeOrigin::key(origin).toStdString()},
                {"to", payee.toStdString()},
                {"token", token},
                {"units", units.toString().toStdString()}};
}

std::optional<WalletTransRecordEntity> KeptPageTransfer::find(DBUtil &store, qint64 instance, const QString &payer,
                                                              const Json &subject)
{
    const auto kept = store.findLiveTransRecords(kTansType, instance, RepeatGuard::textOf(subject), payer);
    if (!kept) {
        // Nothing to name: the dialog is the ordinary one; the road reads again.
        qWarning().noquote() << "the kept transfers of a page were not read:" << kept.error().detail;
        return std::nullopt;
    }
    // Records no longer open and those without mail are passed over; the first match in the
    // store's order wins.
    for (const WalletTransRecordEntity &record : *kept)
        if (record.fate == WalletTransRecordEntity::Open && record.hasMail())
            return record;
    return std::nullopt;
}
