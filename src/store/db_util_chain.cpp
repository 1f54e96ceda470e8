// Chain instances, networks, sent-transfer records, the vote cache and
// full-node index ids.

#include "store/db_util.h"

#include "store/db_util_ops.h"
#include "store/row_counter.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
#include <utility>

using Instance = InstanceListEntity;
using Node = NodeEntity;
using TransRecord = WalletTransRecordEntity;
using Vote = NodeVoteEntity;
using FullNodeIndex = FullNodeIndexIdEntity;

namespace {

// The first of the records read, if any.
StoreResult<std::optional<TransRecord>> firstOf(StoreResult<QList<TransRecord>> records)
{
    // A failed read stays an error, while an empty list becomes a successful result holding
    // nothing. Callers can so tell "no such record" from "could not look".
    if (!records)
        return records.error();
    if (records->isEmpty())
        return std::optional<TransRecord>();
    // Which record is first depends on the caller's filter. The queries sorted by descending id
    // get the newest one.
    return std::optional<TransRecord>(records->constFirst());
}

}

StoreResult<QList<InstanceListEntity>> DBUtil::findAllInstanceList()
{
    return select(Filter<Instance>());
}

StoreResult<QList<InstanceListEntity>> DBUtil::getInstanceBySymbol(const QString &symbol)
{
    return select(Filter<Instance>().equal(&Instance::symbol, symbol));
}

StoreResult<QList<InstanceListEntity>> DBUtil::getInstanceById(qint64 instanceId)
{
    return select(Filter<Instance>().equal(&Instance::instanceId, instanceId));
}

StoreResult<QList<InstanceListEntity>> DBUtil::getCurrentInstance()
{
    // The result is a list because the flag can sit on several rows:
    // updateInstanceIsSelectedExceptName marks every row of a symbol.
    return select(Filter<Instance>().equal(&Instance::isCurrent, true));
}

StoreResult<void> DBUtil::putListInstanceEntity(QList<InstanceListEntity> &instances)
{
    // The rows are added to those already stored, all in one transaction. replaceInstanceList is
    // the one that empties the table first.
    return withoutValue(putAll(instances, false));
}

bool DBUtil::deleteInstanceAll()
{
    return deleteWhere(Filter<Instance>());
}

StoreResult<void> DBUtil::replaceInstanceList(QList<InstanceListEntity> &instances)
{
    // The rows are put from a copy, because put fills in ids and a write that fails must leave the
    // caller's list as it was.
    QList<Instance> stored = instances;
    auto replaced = write([&](WriteTransaction &txn) {
        Repository<Instance> repository(txn.session());
        // The removal and the puts share one transaction. If a put throws, the commit is never
        // reached, so an emptied or half-filled table is not stored.
        repository.remove(Filter<Instance>());
        for (Instance &instance : stored)
            repository.put(instance);
    });
    // The caller receives the copy, with its new ids, only after the commit has succeeded.
    if (replaced)
        instances = stored;
    return replaced;
}

// Marks current exactly the rows that match; returns the last of them.
template<typename Matches>
static std::optional<Instance> remarkInstances(WriteTransaction &txn, Matches matches)
{
    Repository<Instance> instances(txn.session());
    std::optional<Instance> last;
    for (Instance &instance : instances.select()) {
        // The flag is set both ways, so the previous current row is cleared in the same pass. With
        // B current among A, B and C, a match on C writes false, false, true. When nothing
        // matches, no row stays current.
        instance.isCurrent = matches(instance);
        instances.put(instance);
        if (instance.isCurrent)
            last = instance;
    }
    return last;
}

StoreResult<void> DBUtil::updateInstanceIsSelectedExceptName(const QString &symbol)
{
    return write([&](WriteTransaction &txn) {
        // Several instances may share a symbol, and all of them become current. The returned row
        // is not used, so this path emits no currentInstanceChanged.
        remarkInstances(txn, [&](const Instance &instance) { return instance.symbol == symbol; });
    });
}

StoreResult<void> DBUtil::updateInstanceIsSelectedExceptId(qint64 instanceId)
{
    return write([&](WriteTransaction &txn) {
        const auto current = remarkInstances(txn, [&](const Instance &instance) {
            return instance.instanceId == instanceId;
        });
        // The signal waits for the commit, so listeners that read the store find the new flags.
        // The row is captured by value because current no longer exists when the callback runs. An
        // unknown instanceId still clears every flag, but sends no signal.
        if (current)
            txn.afterCommit([this, row = *current] { emit currentInstanceChanged(row); });
    });
}

StoreResult<void> DBUtil::putNodeNetwork(NodeEntity &node)
{
    return withoutValue(putOne(node, false));
}

StoreResult<QList<NodeEntity>> DBUtil::getAllNodeList()
{
    return select(Filter<Node>());
}

StoreResult<QList<NodeEntity>> DBUtil::queryNodeBySelectName(const QString &name)
{
    return select(Filter<Node>().equal(&Node::selectNode, name));
}

StoreResult<void> DBUtil::updateNodeNetwork(const NodeEntity &node)
{
    // The stored row is replaced as a whole by the one passed in, so node must be complete and not
    // just hold the changed fields.
    return updateById<Node>(node.id, [&](Node &row) { row = node; });
}

bool DBUtil::deleteNodeById(qint64 id)
{
    return deleteWhere(Filter<Node>().equal(&Node::id, id));
}

StoreResult<qint64> DBUtil::putOneTransRecordEntity(WalletTransRecordEntity &record)
{
    // The number and id are set on a copy, which reaches the caller's record only after the
    // commit.
    TransRecord stored = record;
    // The count is kept by the database, not counted: a put costs the same
    // at the millionth record as at the first. Read inside the transaction,
    // so two records never share a number.
    auto id = write([&](WriteTransaction &txn) {
        Repository<TransRecord> records(txn.session());
        // The count is read before the put, hence the added one: the first record in an empty
        // table gets 1, and with 41 rows stored the next gets 42. Swapping the count and the put
        // would shift every number.
        stored.number = RowCounter::count(txn.session(), records.table()) + 1;
        return records.put(stored);
    });
    if (id)
        record = stored;
    return id;
}

bool DBUtil::deleteTransRecordById(qint64 id)
{
    return deleteWhere(Filter<TransRecord>().equal(&TransRecord::id, id));
}

StoreResult<std::optional<WalletTransRecordEntity>> DBUtil::findNewestTransRecord(const QString &walletAddress,
                                                                                   qint64 tansType, qint64 instanceId)
{
    // Ids only grow, so the highest is the record kept last.
    return firstOf(select(Filter<TransRecord>()
                              .equal(&TransRecord::walletAddress, walletAddress)
                              .equal(&TransRecord::tansType, tansType)
                              .equal(&TransRecord::instanceId, instanceId)
                              .orderBy(&TransRecord::id, SortOrder::Descending)));
}

StoreResult<QList<WalletTransRecordEntity>> DBUtil::findLiveTransRecords(qint64 tansType, qint64 instanceId,
                                                                          const QString &subject,
                                                                          const QString &walletAddress)
{
    Filter<TransRecord> filter;
    // Void records are dropped in the query itself; the network check further down needs the
    // record's own method and so runs on the rows read.
    filter.equal(&TransRecord::tansType, tansType)
            .equal(&TransRecord::instanceId, instanceId)
            .equal(&TransRecord::subject, subject)
            .where(&TransRecord::fate, Compare::NotEqual, qint64(TransRecord::Void))
            .orderBy(&TransRecord::id, SortOrder::Descending);
    // An empty address means any wallet, not records whose address is empty. The condition is
    // simply left off.
    if (!walletAddress.isEmpty())
        filter.equal(&TransRecord::walletAddress, walletAddress);
    auto records = select(filter);
    if (!records)
        return records;
    // A mail of another network was never seen by this one's chain: its
    // fate there says nothing here, and it must not be sent here.
    const TransRecord::Network active = TransRecord::networkInUse();
    // The network in use is read once before this pass, so all records are held against the same
    // one. A list emptied here is still a success.
    records->removeIf([&active](const TransRecord &record) { return !record.ofNetwork(active); });
    return records;
}

StoreResult<QList<WalletTransRecordEntity>> DBUtil::findTransRecordsSharingHeight(const WalletTransRecordEntity &record)
{
    // The query narrows the rows by plain column matches and skips Void ones. It only gathers
    // candidates: sharesHeightWith has the last word below.
    auto records = select(Filter<TransRecord>()
                              .equal(&TransRecord::walletAddress, record.walletAddress)
                              .equal(&TransRecord::counterInstance, record.counterInstance)
                              .equal(&TransRecord::counterToken, record.counterToken)
                              .equal(&TransRecord::height, record.height)
                              .where(&TransRecord::fate, Compare::NotEqual, qint64(TransRecord::Void)));
    if (!records)
        return records;
    const TransRecord::Network active = TransRecord::networkInUse();
    // A row stays only if it passes both tests: it shares the height by the record's own rule and
    // belongs to the network in use.
    records->removeIf([&](const TransRecord &other) { return !record.sharesHeightWith(other) || !other.ofNetwork(active); });
    return records;
}

StoreResult<std::optional<WalletTransRecordEntity>> DBUtil::findTransRecordByHash(const QString &hash)
{
    // If a hash is stored more than once, the record with the highest id is returned.
    return firstOf(select(
            Filter<TransRecord>().equal(&TransRecord::hash, hash).orderBy(&TransRecord::id, SortOrder::Descending)));
}

StoreResult<std::optional<WalletTransRecordEntity>> DBUtil::findTransRecordById(qint64 id)
{
    return firstOf(select(Filter<TransRecord>().equal(&TransRecord::id, id)));
}

StoreResult<void> DBUtil::setTransRecordFate(qint64 id, qint64 fate, qint64 settledHeight)
{
    // Fate and settled height change in one put, so no reader finds a new fate beside the old
    // height. An unknown id is passed over without an error.
    return updateById<TransRecord>(id, [&](TransRecord &row) {
        row.fate = fate;
        row.settledHeight = settledHeight;
    });
}

StoreResult<void> DBUtil::setTransRecordSentAt(qint64 id, qint64 sentAtMs)
{
    return updateById<TransRecord>(id, [&](TransRecord &row) { row.sentAtMs = sentAtMs; });
}

StoreResult<void> DBUtil::setTransRecordSettledHeight(qint64 id, qint64 settledHeight)
{
    // The fate is left as it is; setTransRecordFate is the call that changes both.
    return updateById<TransRecord>(id, [&](TransRecord &row) { row.settledHeight = settledHeight; });
}

StoreResult<void> DBUtil::setTransRecordSubject(qint64 id, const QString &subject)
{
    return updateById<TransRecord>(id, [&](TransRecord &row) { row.subject = subject; });
}

StoreResult<QList<WalletTransRecordEntity>> DBUtil::findTransRecordByWalletAndToken(const QString &walletAddress,
                                                                                     qint64 tokenId)
{
    // The id order matters even though the list is sorted again by time: the later sort is stable,
    // so records of the same second keep the highest id first.
    auto records = select(Filter<TransRecord>()
                              .equal(&TransRecord::walletAddress, walletAddress)
                              .equal(&TransRecord::tokenId, tokenId)
                              .orderBy(&TransRecord::id, SortOrder::Descending));
    if (!records)
        return records;
    // Each time text is read once, not at every comparison.
    QList<std::pair<qint64, TransRecord>> byMoment;
    byMoment.reserve(records->size());
    for (TransRecord &record : *records) {
        // The text starts with the month, so comparing it as text would put a December record
        // above one from the following January. It is parsed into a moment instead, and text in
        // another form gives an invalid time.
        const QDateTime time = QDateTime::fromString(record.txTime, QStringLiteral("MM/dd/yyyy HH:mm:ss"));
        // An unreadable time takes the smallest possible value and so lands at the end of the
        // newest-first list instead of failing the call. The record is moved out, leaving only a
        // husk in the list until it is refilled.
        byMoment.append({time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(),
                         std::move(record)});
    }
    // The comparison looks at the moment alone. A plain sort could shuffle records of equal time,
    // and the id order from the query would be lost.
    std::stable_sort(byMoment.begin(), byMoment.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    // The moved-from records are thrown away before the sorted ones are moved back in.
    records->clear();
    for (auto &entry : byMoment)
        records->append(std::move(entry.second));
    return records;
}

StoreResult<QList<NodeVoteEntity>> DBUtil::findNodeVoteInfo()
{
    return select(Filter<Vote>());
}

StoreResult<QList<NodeVoteEntity>> DBUtil::queryNodeVoteInfoType(qint64 type)
{
    return select(Filter<Vote>().equal(&Vote::type, type));
}

StoreResult<void> DBUtil::putNodeVoteInfo(NodeVoteEntity &vote)
{
    return withoutValue(putOne(vote, false));
}

StoreResult<QList<qint64>> DBUtil::putAllNodeVoteInfo(QList<NodeVoteEntity> &votes)
{
    // The batch is one transaction: either all votes are stored or none. Unlike putNodeVoteInfo,
    // it also asks for the walletSelectRefresh notice.
    return putAll(votes, true);
}

StoreResult<void> DBUtil::updateNodeVoteInfo(const NodeVoteEntity &vote)
{
    return updateById<Vote>(vote.id, [&](Vote &row) { row = vote; });
}

bool DBUtil::deleteNodeVoteInfo(qint64 type)
{
    // Every cached vote of this type goes, however many there are.
    return deleteWhere(Filter<Vote>().equal(&Vote::type, type));
}

bool DBUtil::deleteNodeVoteInfoAll()
{
    return deleteWhere(Filter<Vote>().where(&Vote::id, Compare::Greater, 0));
}

StoreResult<QList<FullNodeIndexIdEntity>> DBUtil::findFullNodeIndexIdByName(const QString &name)
{
    return select(Filter<FullNodeIndex>().equal(&FullNodeIndex::name, name));
}

StoreResult<QList<FullNodeIndexIdEntity>> DBUtil::findAllFullNodeIndexId()
{
    return select(Filter<FullNodeIndex>());
}

StoreResult<qint64> DBUtil::putOneFullNodeIndexIdEntity(FullNodeIndexIdEntity &entity)
{
    return putOne(entity, false);
}

bool DBUtil::deleteFullNodeIndexById(qint64 id)
{
    return deleteWhere(Filter<FullNodeIndex>().equal(&FullNodeIndex::id, id));
}
