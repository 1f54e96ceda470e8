#include "transfer/mail_resend.h"

#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"
#include "transfer/settled_records.h"

#include <QDebug>

using Result = MailResend::Result;
using Standing = MailResend::Standing;
using Record = WalletTransRecordEntity;
using Detail = NetResult<std::optional<WalletTxDetailEntity>>;

namespace {

template<typename T>
QFuture<T> ready(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

// A mail seen taken whose counter is now below it: this chain's explorer or
// node knowing the hash says the counter lags; nobody knowing it, another
// chain (a network started afresh). Unasked, nothing is decided.
QFuture<Standing> belowOnceTaken(QObject *context, DBUtil *store, const Record &record)
{
    return Async::on(context, Apis::findTxByHash(record.hash))
        .then([context, store, record](const NetResult<std::optional<GetTxListContent>> &row) {
            if (row.ok() && row.value())
                return ready(Standing::Taken);
            const bool explorerUnknown = row.ok() || row.error().kind == NetError::Kind::Refused;
            return Async::on(context, MailResend::nodeDetail(context, record))
                .then([store, record, explorerUnknown](const Detail &detail) {
                    if (detail.ok() && detail.value())
                        return Standing::Taken;
                    if (!detail.ok() || !explorerUnknown)
                        return Standing::Unknown;
                    qInfo().noquote() << "a kept mail once taken is unknown to this chain, set aside:" << record.hash;
                    if (!store->setTransRecordFate(record.id, Record::Void))
                        qWarning().noquote() << "a mail of another chain was not set aside:" << record.hash;
                    return Standing::OtherChain;
                })
                .future();
        })
        .unwrap()
        .future();
}

}

QFuture<NetResult<qint64>> MailResend::counter(const Record &record)
{
    return Apis::getInstanceTxHeight(record.counterInstance, record.walletAddress, record.counterToken, false);
}

bool MailResend::heldAlready(const NetError &error)
{
    return error.kind == NetError::Kind::Refused && error.message.contains(u"already known", Qt::CaseInsensitive);
}

QFuture<Detail> MailResend::nodeDetail(QObject *context, const Record &record)
{
    const auto detail = [record](qint64 instance) { return Apis::getTxDetailInfo(instance, record.hash, false); };
    return Async::on(context, detail(record.instanceId))
        .then([context, record, detail](const Detail &first) {
            if (!first.ok() || first.value() || record.broadcastInstance == record.instanceId)
                return ready(first);
            return detail(record.broadcastInstance);
        })
        .unwrap()
        .future();
}

QFuture<MailResend::Reach> MailResend::standing(QObject *context, DBUtil &store, const Record &record)
{
    DBUtil *kept = &store;
    return Async::on(context, counter(record))
        .then([context, kept, record](const NetResult<qint64> &count) {
            if (!count.ok())
                return ready(Reach{});
            const auto at = [count = count.value()](Standing standing) { return Reach{standing, count}; };
            if (heightTaken(record, count.value())) {
                SettledRecords::noteTaken(*kept, record);
                return ready(at(Standing::Taken));
            }
            if (record.wasTaken())
                return Async::on(context, belowOnceTaken(context, kept, record)).then(at).future();
            return ready(at(Standing::NotTaken));
        })
        .unwrap()
        .future();
}

QFuture<Result> MailResend::resend(QObject *context, DBUtil &store, const Record &record)
{
    DBUtil *kept = &store;
    // Signed for another network: this one's node is not the one to judge it.
    if (!record.ofNetwork(Record::networkInUse())) {
        qInfo().noquote() << "kept mail of another network not sent:" << record.hash;
        return ready(Result::Unanswered);
    }
    const auto byStanding = [](Standing standing) {
        switch (standing) {
        case Standing::Taken:
            return Result::Taken;
        case Standing::OtherChain:
            return Result::OtherChain;
        case Standing::NotTaken:
            return Result::Refused;
        case Standing::Unknown:
            break;
        }
        return Result::Unanswered;
    };
    // The chain took it once: it is the chain's, whatever the counter says now.
    if (record.wasTaken())
        return Async::on(context, standing(context, store, record))
            .then([byStanding](const Reach &reach) { return byStanding(reach.standing); })
            .future();
    return Async::on(context, Apis::rebroadcastMailTx(record.broadcastInstance, record.mail))
        .then([context, kept, record, byStanding](const NetResult<BroadcastMailTxEntity> &answer) {
            // The record's time stays the first sending's: the user is asked
            // about a mail on its way by how long ago it was first sent.
            if (answer.ok() && answer.value().isAccepted()) {
                qInfo().noquote() << "kept mail sent again:" << record.hash;
                return ready(Result::Sent);
            }
            if (!answer.ok() && heldAlready(answer.error())) {
                qInfo().noquote() << "kept mail held by the node already:" << record.hash;
                return ready(Result::Held);
            }
            if (!answer.ok() && answer.error().kind != NetError::Kind::Refused
                && answer.error().kind != NetError::Kind::Unreadable)
                return ready(Result::Unanswered);
            return Async::on(context, standing(context, *kept, record))
                .then([record, byStanding](const Reach &reach) {
                    if (reach.standing == Standing::NotTaken)
                        qInfo().noquote() << "kept mail refused and not taken:" << record.hash;
                    return byStanding(reach.standing);
                })
                .future();
        })
        .unwrap()
        .future();
}
