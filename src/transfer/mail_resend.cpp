#include "transfer/mail_resend.h"

#include "app/clock.h"
#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"
#include "transfer/repeat_guard.h"
#include "transfer/settled_records.h"

#include <QDebug>
#include <QHash>

#include <algorithm>

using Result = MailResend::Result;
using Standing = MailResend::Standing;
using Reach = MailResend::Reach;
using Record = WalletTransRecordEntity;
using Detail = NetResult<std::optional<WalletTxDetailEntity>>;

namespace {

template<typename T>
QFuture<T> ready(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

// When reads first found each kept mail's counter (by hash) below its
// height as it stands now (one below, or further), until a read finds it
// otherwise. A count below a mail proves nothing at once: it must stay so,
// read again, before anything follows from it. Not kept across runs of the
// wallet: a new run reads again.
struct BelowSince
{
    Standing standing;
    qint64 since;
};
QHash<QString, BelowSince> &behindSince()
{
    static QHash<QString, BelowSince> since;
    return since;
}

// A read at or past the height ends what reads below had found; one that
// could not be made ends nothing.
Reach decided(const Record &record, Reach reach)
{
    if (!reach.below() && reach.standing != Standing::Unknown)
        behindSince().remove(record.hash);
    return reach;
}

Reach below(Standing standing, const Record &record, qint64 count, const Clock &clock)
{
    const qint64 now = clock.now().toMSecsSinceEpoch();
    auto since = behindSince().find(record.hash);
    if (since == behindSince().end() || since->standing != standing)
        since = behindSince().insert(record.hash, {standing, now});
    Reach reach{standing, count};
    reach.behindMs = std::max<qint64>(0, now - since->since);
    return reach;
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
            qInfo().noquote() << "a kept mail whose height another kept mail took, set aside:" << record.hash;
            if (!store->setTransRecordFate(record.id, Record::Void))
                qWarning().noquote() << "a kept mail that cannot land was not set aside:" << record.hash;
            return ready(Reach{Standing::Displaced, taken.count, rival.hash});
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

// Whether every height between the count and the record's is held by a
// mail of sentFirst on its counter, never taken: those go again first, so
// this one can land after them. Nothing else fills a height: a transfer or
// another subject's mail is sent again by nobody before this one.
bool filledBelow(const Record &record, qint64 count, const QList<Record> &sentFirst)
{
    for (qint64 height = count + 1; height < record.height; ++height)
        if (std::none_of(sentFirst.cbegin(), sentFirst.cend(), [&record, height](const Record &other) {
                return other.height == height && other.hash != record.hash && !other.wasTaken()
                       && other.walletAddress == record.walletAddress
                       && other.counterInstance == record.counterInstance
                       && other.counterToken == record.counterToken;
            }))
            return false;
    return true;
}

// The count below a height once taken, or below the height between: the
// chain showing the hash says the count lags; nobody showing it, the chain
// reads behind the mail, as one started afresh would and as a lagging node
// does. Asked nothing sure (the explorer down and the node not showing it,
// or the node down), nothing is decided.
QFuture<Reach> belowIt(QObject *context, DBUtil *store, const Clock *clock, const Record &record, qint64 count)
{
    return Async::on(context, Apis::findTxByHash(record.hash))
        .then([context, store, clock, record, count](const NetResult<std::optional<GetTxListContent>> &row) {
            const auto shows = [store, count](const GetTxListContent &shown) {
                SettledRecords::seen(*store, shown);
                return Reach{Standing::Taken, count};
            };
            if (row.ok() && row.value())
                return ready(shows(*row.value()));
            const bool explorerAnswered = row.ok() || row.error().kind == NetError::Kind::Refused;
            return Async::on(context, MailResend::nodeDetail(context, record))
                .then([clock, record, count, explorerAnswered, shows](const Detail &detail) {
                    if (detail.ok() && detail.value())
                        return shows(MailResend::rowOf(*detail.value()));
                    if (!detail.ok() || !explorerAnswered)
                        return Reach{Standing::Unknown, count};
                    return below(Standing::Behind, record, count, *clock);
                })
                .future();
        })
        .unwrap()
        .future();
}

Result byStanding(Standing standing)
{
    switch (standing) {
    case Standing::Taken:
        return Result::Taken;
    case Standing::Displaced:
        return Result::Displaced;
    case Standing::Behind:
        return Result::Behind;
    case Standing::NotTaken:
        return Result::Refused;
    case Standing::Unknown:
        break;
    }
    return Result::Unanswered;
}

}

bool MailResend::Reach::staysBelow() const
{
    return below() && behindMs >= RepeatGuard::kBlockMadeAndListedMs;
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

QFuture<Reach> MailResend::standing(QObject *context, DBUtil &store, const Clock &clock, const Record &record,
                                    const QList<Record> &sentFirst)
{
    DBUtil *kept = &store;
    const Clock *time = &clock;
    return Async::on(context, counter(record))
        .then([context, kept, time, record, sentFirst](const NetResult<qint64> &count) {
            if (!count.ok())
                return ready(Reach{});
            const qint64 at = count.value();
            if (at >= record.height)
                return atItsHeight(context, kept, record, at);
            // One below a mail never taken: the next height is its own; lower,
            // where mails sent again first fill the heights between.
            // Otherwise the same as a count below a mail once taken.
            if (!record.wasTaken() && filledBelow(record, at, sentFirst))
                return ready(below(Standing::NotTaken, record, at, *time));
            return belowIt(context, kept, time, record, at);
        })
        .unwrap()
        .then([record](const Reach &reach) { return decided(record, reach); })
        .future();
}

QFuture<MailResend::Resent> MailResend::resend(QObject *context, DBUtil &store, const Clock &clock,
                                               const Record &record, const QList<Record> &sentFirst)
{
    DBUtil *kept = &store;
    const Clock *time = &clock;
    const auto resent = [](Result result, const Reach &reach = {}) { return Resent{result, reach}; };
    const auto byReach = [resent](const Reach &reach) { return resent(byStanding(reach.standing), reach); };
    // Signed for another network: this one's node is not the one to judge it.
    if (!record.ofNetwork(Record::networkInUse())) {
        qInfo().noquote() << "kept mail of another network not sent:" << record.hash;
        return ready(resent(Result::Unanswered));
    }
    // The chain took it once: it is the chain's, whatever the counter says now.
    if (record.wasTaken())
        return Async::on(context, standing(context, store, clock, record, sentFirst)).then(byReach).future();
    return Async::on(context, Apis::broadcastMailTx(record.broadcastInstance, record.mail))
        .then([context, kept, time, record, sentFirst, resent, byReach](const NetResult<BroadcastMailTxEntity> &answer) {
            // The record's time stays the first sending's: the user is asked
            // about a mail on its way by how long ago it was first sent.
            if (answer.ok() && answer.value().isAccepted()) {
                qInfo().noquote() << "kept mail sent again:" << record.hash;
                return ready(resent(Result::Sent));
            }
            if (!answer.ok() && heldAlready(answer.error())) {
                qInfo().noquote() << "kept mail held by the node already:" << record.hash;
                return ready(resent(Result::Held));
            }
            if (!answer.ok() && answer.error().kind != NetError::Kind::Refused
                && answer.error().kind != NetError::Kind::Unreadable)
                return ready(resent(Result::Unanswered));
            return Async::on(context, standing(context, *kept, *time, record, sentFirst))
                .then([record, byReach](const Reach &reach) {
                    if (reach.standing == Standing::NotTaken)
                        qInfo().noquote() << "kept mail refused and not taken:" << record.hash;
                    return byReach(reach);
                })
                .future();
        })
        .unwrap()
        .future();
}
