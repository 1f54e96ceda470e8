/*
 * Asks the explorer and the node about a kept mail and folds their replies into a few plain
 * outcomes. The methods return futures whose steps run for a context object; where a step starts a
 * further call, the nested future is unwrapped into one. shownInstead() works on any
 * ChainReadings, while NodeReadings is the implementation that makes the network calls.
 */
#include "transfer/chain_readings.h"

#include "core/async.h"
#include "net/apis.h"

#include <QDebug>

using Record = WalletTransRecordEntity;
using Detail = NetResult<std::optional<WalletTxDetailEntity>>;

template<typename T>
static QFuture<T> ready(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

// Asks for one mail at a time and calls itself with the rest until one is shown or the list is
// empty. For A and B, with only B shown: A gives no row, the call repeats with B alone, and B is
// returned with its row. A mail that could not be read is passed over like one not shown.
QFuture<std::optional<ShownInstead>> shownInstead(QObject *context, ChainReadings *readings, QList<Record> others)
{
    if (others.isEmpty())
        return ready(std::optional<ShownInstead>());
    const Record other = others.takeFirst();
    return Async::on(context, readings->shown(other))
        .then([context, readings, other, others](const ChainReadings::Shown &shown) {
            if (shown.row)
                return ready(std::optional<ShownInstead>(ShownInstead{other, *shown.row}));
            return shownInstead(context, readings, others);
        })
        .unwrap()
        .future();
}

QFuture<ChainReadings::Shown> NodeReadings::shown(const Record &record)
{
    // Copied to a local so that the continuations capture the context and not this object.
    QObject *context = m_context;
    return Async::on(context, Apis::findTxByHash(record.hash))
        .then([context, record](const NetResult<std::optional<GetTxListContent>> &row) {
            if (row.ok() && row.value())
                return ready(Shown{true, row.value()});
            // "No such transaction" comes as a refusal or as an answer without one.
            const bool explorerRead = row.ok() || row.error().kind == NetError::Kind::Refused;
            // Without an explorer row the node is asked, whether the explorer failed or merely
            // lists nothing.
            return Async::on(context, nodeDetail(context, record))
                .then([explorerRead](const Detail &detail) {
                    if (detail.ok() && detail.value())
                        return Shown{true, rowOf(*detail.value())};
                    // A missing row counts as read only if both sides answered. An explorer
                    // timeout followed by an empty node answer gives read = false; an explorer
                    // refusal followed by the same node answer gives read = true without a row.
                    return Shown{explorerRead && detail.ok(), std::nullopt};
                })
                .future();
        })
        .unwrap()
        .future();
}

QFuture<ChainReadings::Resent> NodeReadings::resend(const Record &record)
{
    // Signed for another network: this one's node is not the one to take it.
    if (!record.ofNetwork(Record::networkInUse())) {
        qInfo().noquote() << "kept mail of another network not sent:" << record.hash;
        return ready(Resent::Lost);
    }
    return Async::on(m_context, Apis::broadcastMailTx(record.broadcastInstance, record.mail))
        .then([hash = record.hash](const NetResult<BroadcastMailTxEntity> &answer) {
            if (answer.ok() && answer.value().isAccepted()) {
                qInfo().noquote() << "kept mail sent again:" << hash;
                return Resent::Sent;
            }
            // Must come before the plain refusal below: "already known" arrives as a refusal too
            // and would otherwise be reported as Refused.
            if (!answer.ok() && heldAlready(answer.error()))
                return Resent::Held;
            // Only a refusal that also carries flagFalse is final. Other errors, and an answer
            // that is not accepted, fall through to Lost.
            if (!answer.ok() && answer.error().kind == NetError::Kind::Refused && answer.error().flagFalse) {
                qInfo().noquote() << "kept mail refused by the node:" << hash << answer.error().message;
                return Resent::Refused;
            }
            return Resent::Lost;
        })
        .future();
}

QFuture<std::optional<qint64>> NodeReadings::count(const Record &record)
{
    // A failed read gives nothing rather than 0, which would pass for an account without
    // transactions.
    return Async::on(m_context, Apis::getInstanceTxHeight(record.counterInstance, record.walletAddress,
                                                          record.counterToken, false))
        .then([](const NetResult<qint64> &count) { return count.ok() ? std::optional(count.value()) : std::nullopt; })
        .future();
}

QFuture<std::optional<qint64>> NodeReadings::lastBlock()
{
    return Async::on(m_context, Apis::getLastBlockHeight(false))
        .then([](const NetResult<qint64> &height) {
            return height.ok() ? std::optional(height.value()) : std::nullopt;
        })
        .future();
}

bool NodeReadings::heldAlready(const NetError &error)
{
    // The error kind alone cannot tell this case from other refusals, so the message is searched,
    // ignoring case.
    return error.kind == NetError::Kind::Refused && error.message.contains(u"already known", Qt::CaseInsensitive);
}

QFuture<Detail> NodeReadings::nodeDetail(QObject *context, const Record &record)
{
    // Holds its own copy of the record because the second call may run after this method has
    // returned.
    const auto detail = [record](qint64 instance) { return Apis::getTxDetailInfo(instance, record.hash, false); };
    return Async::on(context, detail(record.instanceId))
        .then([record, detail](const Detail &first) {
            // The other instance is tried only when the first call succeeded without a detail and
            // the two instances differ. A failed first call is returned as it is, so the caller
            // sees the error and not an empty answer.
            if (!first.ok() || first.value() || record.broadcastInstance == record.instanceId)
                return ready(first);
            return detail(record.broadcastInstance);
        })
        .unwrap()
        .future();
}

// Fills just the hash, both statuses and the block height; the row's other fields keep their
// defaults, so callers must not expect them from a node reading.
GetTxListContent NodeReadings::rowOf(const WalletTxDetailEntity &detail)
{
    GetTxListContent row;
    row.hash = detail.hash;
    row.status = detail.status;
    row.eventStatus = detail.eventStatus;
    row.blockHeight = detail.blockHeight;
    return row;
}
