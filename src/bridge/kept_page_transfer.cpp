#include "bridge/kept_page_transfer.h"

#include "flows/connected_origins.h"
#include "core/async.h"
#include "net/json_record.h"
#include "store/db_util.h"
#include "transfer/mail_resend.h"
#include "transfer/repeat_guard.h"
#include "transfer/settled_records.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

using Found = std::optional<KeptPageTransfer>;
using Record = WalletTransRecordEntity;
using Standing = KeptPageTransfer::Standing;

// Newest first: the first of them still open that the node has not settled.
QFuture<Found> firstUnsettled(QObject *context, DBUtil *store, const Clock *clock, QList<Record> records)
{
    if (records.isEmpty())
        return QtFuture::makeReadyFuture(Found());
    const Record listed = records.takeFirst();
    // Another one's settlement on the way may have set this one aside.
    const auto now = store->findTransRecordById(listed.id);
    if (!now || !now->has_value() || (*now)->fate != Record::Open || !(*now)->hasMail())
        return firstUnsettled(context, store, clock, std::move(records));
    const Record record = **now;
    const auto next = [context, store, clock, records] { return firstUnsettled(context, store, clock, records); };
    const auto named = [record](Standing standing) {
        return QtFuture::makeReadyFuture(Found(KeptPageTransfer{record, standing}));
    };
    return Async::on(context, MailResend::standing(context, *store, *clock, record))
        .then([context, store, record, next, named](const MailResend::Reach &reach) {
            if (reach.mayLag())
                return named(Standing::ReadsBehind);
            switch (reach.standing) {
            case MailResend::Standing::NotTaken:
                return named(Standing::NotTaken);
            case MailResend::Standing::Behind:
                return named(Standing::Behind);
            case MailResend::Standing::Unknown:
                return named(Standing::Unknown);
            case MailResend::Standing::Displaced:
                return next();   // set aside: another kept mail took its height
            case MailResend::Standing::Taken:
                break;
            }
            // Taken: on its way until the node shows it settled.
            return Async::on(context, MailResend::nodeDetail(context, record))
                .then([store, next, named](const NetResult<std::optional<WalletTxDetailEntity>> &detail) {
                    if (!detail.ok() || !detail.value())
                        return named(Standing::Taken);
                    SettledRecords::seen(*store, MailResend::rowOf(*detail.value()));
                    return next();
                })
                .unwrap()
                .future();
        })
        .unwrap()
        .future();
}

}

QString KeptPageTransfer::subjectOf(const QUrl &origin, const QString &payee, qint64 token, const BigInteger &units)
{
    return RepeatGuard::textOf(Json{{"origin", BridgeOrigin::key(origin).toStdString()},
                                    {"to", payee.toStdString()},
                                    {"token", token},
                                    {"units", units.toString().toStdString()}});
}

QFuture<Found> KeptPageTransfer::find(QObject *context, DBUtil &store, const Clock &clock, qint64 instance,
                                      const QString &payer, const QString &subject)
{
    const auto kept = store.findLiveTransRecords(kTansType, instance, subject, payer);
    if (!kept) {
        // Nothing to name: the dialog is the ordinary one, as before anything was kept.
        qWarning().noquote() << "the kept transfers of a page were not read:" << kept.error().detail;
        return QtFuture::makeReadyFuture(Found());
    }
    return firstUnsettled(context, &store, &clock, *kept);
}
