#include "transfer/lost_answer_lookup.h"

#include "app/clock.h"
#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"
#include "transfer/settled_records.h"

namespace {

using Verdict = LostAnswerLookup::Verdict;

QFuture<Verdict> ready(Verdict verdict)
{
    return QtFuture::makeReadyFuture(verdict);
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
                return ready(Verdict::NotFound);   // the explorer kept answering that it has no such transaction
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
