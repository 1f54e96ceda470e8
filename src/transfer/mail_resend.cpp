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

using Reach = MailResend::Reach;

// The mail can never land here: set aside.
Standing setAside(DBUtil *store, const Record &record, const char *why)
{
    qInfo().noquote() << why << record.hash;
    if (!store->setTransRecordFate(record.id, Record::Void))
        qWarning().noquote() << "a kept mail that cannot land was not set aside:" << record.hash;
    return Standing::OtherChain;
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
                    return setAside(store, record, "a kept mail once taken is unknown to this chain, set aside:");
                })
                .future();
        })
        .unwrap()
        .future();
}

// The first of the other kept mails at the height that the chain shows
// took it: the record can then never land.
QFuture<Reach> displacedBy(QObject *context, DBUtil *store, const Record &record, QList<Record> rivals, Reach taken)
{
    if (rivals.isEmpty())
        return ready(taken);   // nobody shows which of them: the chain holds one
    const Record rival = rivals.takeFirst();
    return Async::on(context, MailResend::shown(context, rival))
        .then([context, store, record, rivals, taken, rival](const std::optional<GetTxListContent> &row) {
            if (!row)
                return displacedBy(context, store, record, rivals, taken);
            SettledRecords::seen(*store, *row);
            setAside(store, record, "a kept mail whose height another kept mail took, set aside:");
            return ready(Reach{Standing::OtherChain, taken.count, rival.hash});
        })
        .unwrap()
        .future();
}

// The counter at or past the height: this mail took it, unless another kept
// mail of the counter at that height did, as the chain shows. Only a mail
// that took its height is noted taken.
QFuture<Reach> atItsHeight(QObject *context, DBUtil *store, const Record &record, qint64 count)
{
    const Reach taken{Standing::Taken, count};
    const auto rivals = store->findTransRecordsSharingHeight(record);
    if (!rivals || rivals->isEmpty()) {
        SettledRecords::noteTaken(*store, record);
        return ready(taken);
    }
    return Async::on(context, MailResend::shown(context, record))
        .then([context, store, record, rivals = *rivals, taken](const std::optional<GetTxListContent> &row) {
            if (!row)
                return displacedBy(context, store, record, rivals, taken);
            SettledRecords::noteTaken(*store, record);
            SettledRecords::setAsideRivals(*store, record);
            return ready(taken);
        })
        .unwrap()
        .future();
}

// Below the height by more than one: the chain takes the mail only after
// every height between, and only the wallet's kept mails can take those.
// One missing means the chain cannot take it as it stands (started afresh);
// the lowest once taken says whether the counter lags or the chain is
// another.
QFuture<Reach> belowAGap(QObject *context, DBUtil *store, const Record &record, qint64 count)
{
    std::optional<Record> lowest;
    for (qint64 height = count + 1; height < record.height; ++height) {
        Record at = record;
        at.height = height;
        at.hash.clear();
        const auto kept = store->findTransRecordsSharingHeight(at);
        if (!kept)
            return ready(Reach{Standing::Unknown, count});
        if (kept->isEmpty())
            return ready(Reach{setAside(store, record, "a kept mail below a gap no kept mail fills, set aside:"), count});
        if (height == count + 1)
            lowest = kept->constFirst();
    }
    if (!lowest->wasTaken())
        return ready(Reach{Standing::NotTaken, count});
    return Async::on(context, belowOnceTaken(context, store, *lowest))
        .then([store, record, count](Standing standing) {
            if (standing == Standing::Taken)   // the counter lags
                return Reach{Standing::NotTaken, count};
            if (standing == Standing::OtherChain)
                standing = setAside(store, record, "a kept mail above one of another chain, set aside:");
            return Reach{standing, count};
        })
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

GetTxListContent MailResend::rowOf(const WalletTxDetailEntity &detail)
{
    GetTxListContent row;
    row.hash = detail.hash;
    row.status = detail.status;
    row.eventStatus = detail.eventStatus;
    row.blockHeight = detail.blockHeight;
    return row;
}

QFuture<std::optional<GetTxListContent>> MailResend::shown(QObject *context, const Record &record)
{
    return Async::on(context, Apis::findTxByHash(record.hash))
        .then([context, record](const NetResult<std::optional<GetTxListContent>> &row) {
            if (row.ok() && row.value())
                return ready(row.value());
            return Async::on(context, nodeDetail(context, record))
                .then([](const Detail &detail) -> std::optional<GetTxListContent> {
                    if (detail.ok() && detail.value())
                        return rowOf(*detail.value());
                    return std::nullopt;
                })
                .future();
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
            const qint64 at = count.value();
            if (at >= record.height)
                return atItsHeight(context, kept, record, at);
            if (record.wasTaken())
                return Async::on(context, belowOnceTaken(context, kept, record))
                    .then([at](Standing standing) { return Reach{standing, at}; })
                    .future();
            if (at + 1 < record.height)
                return belowAGap(context, kept, record, at);
            return ready(Reach{Standing::NotTaken, at});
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
    return Async::on(context, Apis::broadcastMailTx(record.broadcastInstance, record.mail))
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
