#include "transfer/lost_answer_lookup.h"

#include "app/clock.h"
#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"
#include "transfer/mail_resend.h"
#include "transfer/settled_records.h"

namespace {

using Verdict = LostAnswerLookup::Verdict;

QFuture<Verdict> ready(Verdict verdict)
{
    return QtFuture::makeReadyFuture(verdict);
}

QFuture<Verdict> lookUp(QObject *context, Clock *clock, const QString &hash, int left);

Verdict verdictOf(MailResend::Standing standing)
{
    switch (standing) {
    case MailResend::Standing::Taken:
        return Verdict::Known;
    case MailResend::Standing::NotTaken:
    case MailResend::Standing::Displaced:
        return Verdict::NotFound;
    case MailResend::Standing::Behind:
    case MailResend::Standing::Unknown:
        break;
    }
    return Verdict::Unknown;
}

// The explorer kept answering that it has no such transaction: the kept
// mail's counter says whether the chain took it. A count below its height
// may be a node that has not counted it yet: the hash is looked up again
// until the count has stayed below long enough to mean something, and a
// read at or past the height meanwhile follows it. A record kept before
// mails were has nothing to read: the explorer's word stands.
QFuture<Verdict> byCounter(QObject *context, Clock *clock, const QString &hash)
{
    DBUtil &store = DBUtil::instance();
    const auto record = store.findTransRecordByHash(hash);
    if (!record || !record->has_value() || !(*record)->hasMail())
        return ready(Verdict::NotFound);
    return Async::on(context, MailResend::standing(context, store, *clock, **record))
        .then([context, clock, hash](const MailResend::Reach &reach) {
            if (!reach.mayLag())
                return ready(verdictOf(reach.standing));
            return Async::on(context, clock->delay(LostAnswerLookup::kDelayMs, context))
                .then([context, clock, hash] { return lookUp(context, clock, hash, 1); })
                .unwrap()
                .future();
        })
        .unwrap()
        .future();
}

QFuture<Verdict> lookUp(QObject *context, Clock *clock, const QString &hash, int left)
{
    return Async::on(context, Apis::findTxByHash(hash))
        .then([context, clock, hash, left](const NetResult<std::optional<GetTxListContent>> &found) {
            if (found.ok() && found.value()) {
                SettledRecords::seen(DBUtil::instance(), *found.value());
                return ready(Verdict::Known);
            }
            // "No such transaction" comes as a refusal or as an answer without one.
            if (!found.ok() && found.error().kind != NetError::Kind::Refused)
                return ready(Verdict::Unknown);
            if (left <= 1)
                return byCounter(context, clock, hash);
            return Async::on(context, clock->delay(LostAnswerLookup::kDelayMs, context))
                .then([context, clock, hash, left] { return lookUp(context, clock, hash, left - 1); })
                .unwrap()
                .future();
        })
        .unwrap()
        .future();
}

}

QFuture<Verdict> LostAnswerLookup::run(QObject *context, Clock &clock, const QString &hash)
{
    return lookUp(context, &clock, hash, kLookUps);
}
