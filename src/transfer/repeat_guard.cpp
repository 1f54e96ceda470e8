#include "transfer/repeat_guard.h"

#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"

using namespace Qt::StringLiterals;

namespace {

using Finding = RepeatGuard::Finding;
using Verdict = RepeatGuard::Verdict;

QFuture<NetResult<Finding>> ready(NetResult<Finding> result)
{
    return QtFuture::makeReadyFuture(std::move(result));
}

Finding found(Verdict verdict, const QString &hash)
{
    return {verdict, hash};
}

// The context's "data" of a node record; null when it is not there.
Json contextData(const WalletTxDetailEntity &detail)
{
    const Json context = JsonRecord::parse(detail.context.value_or(QString()).toStdString());
    return context.is_object() ? context.value("data", Json()) : Json();
}

// A settlement for the subject, and how long ago it was by the chain's
// height. A height that cannot be read now counts as recent: refused for
// the moment, asked again at the next tap.
QFuture<NetResult<Finding>> settled(QObject *context, const QString &hash, std::optional<qint64> settledAt)
{
    if (!settledAt)
        return ready(Finding{Verdict::Settled, hash, true});
    return Async::on(context, Apis::getLastBlockHeight())
        .then([hash, settledAt](const NetResult<qint64> &height) -> NetResult<Finding> {
            const bool longAgo =
                    height.ok() && height.value() - *settledAt >= RepeatGuard::kRecordShowsWithinBlocks;
            return Finding{Verdict::Settled, hash, longAgo};
        })
        .future();
}

}

QFuture<NetResult<Finding>> RepeatGuard::check(QObject *context, DBUtil &store, const QString &sender) const
{
    const auto newest = store.findNewestTransRecord(sender, tansType, instanceId);
    if (!newest) {
        NetError unread;
        unread.message = u"local records: "_s + newest.error().detail;
        return ready(unread);
    }
    if (!newest->has_value() || (*newest)->hash.isEmpty())
        return ready(Finding{});
    const QString hash = (*newest)->hash;
    const qint64 instance = instanceId;
    const auto sameSubject = repeating == hash ? std::function<bool(const Json &)>() : settledFor;
    return Async::on(context, Apis::findTxByHash(hash))
        .then([context, hash, instance, sameSubject](const NetResult<std::optional<GetTxListContent>> &row) {
            if (!row.ok()) {
                // Refused: the explorer does not know it, it never reached the chain.
                if (row.error().kind == NetError::Kind::Refused)
                    return ready(Finding{});
                return ready(found(Verdict::Unanswered, hash));
            }
            if (!row.value())
                return ready(Finding{});   // answered: no such transaction
            const GetTxListContent &tx = *row.value();
            if (tx.status.value_or(0) == 0)
                return ready(found(Verdict::Pending, hash));
            if (!tx.wentThrough() || !sameSubject)
                return ready(Finding{});
            const std::optional<qint64> settledAt = tx.blockHeight;
            return Async::on(context, Apis::getTxDetailInfo(instance, hash))
                .then([context, hash, sameSubject, settledAt](
                              const NetResult<std::optional<WalletTxDetailEntity>> &detail) {
                    if (!detail.ok())
                        return ready(found(Verdict::Unanswered, hash));
                    if (!detail.value() || !sameSubject(contextData(*detail.value())))
                        return ready(Finding{});
                    return settled(context, hash, settledAt);
                })
                .unwrap()
                .future();
        })
        .unwrap()
        .future();
}
