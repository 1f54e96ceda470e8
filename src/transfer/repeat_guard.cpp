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
    const auto sameSubject = settledFor;
    return Async::on(context, Apis::txHashDetail(hash))
        .then([context, hash, instance, sameSubject](const NetResult<GetTxListContent> &row) {
            if (!row.ok()) {
                // The explorer does not know it: it never reached the chain.
                if (row.error().kind == NetError::Kind::Refused)
                    return ready(Finding{});
                return ready(row.error());
            }
            const qint64 status = row.value().status.value_or(0);
            if (status == 0)
                return ready(found(Verdict::Pending, hash));
            if (status != 1 || !sameSubject)
                return ready(Finding{});
            return Async::on(context, Apis::getTxDetailInfo(instance, hash))
                .then([hash, sameSubject](const NetResult<std::optional<WalletTxDetailEntity>> &detail)
                          -> NetResult<Finding> {
                    if (!detail.ok())
                        return detail.error();
                    if (!detail.value() || !sameSubject(contextData(*detail.value())))
                        return Finding{};
                    return found(Verdict::Settled, hash);
                })
                .future();
        })
        .unwrap()
        .future();
}
