/*
 * Keeps candidates and maximum votes as store rows told apart by a type number that depends on the
 * coin. A caller reads with candidates() or maximum(), asks the service if the answer says so, and
 * hands the result back with the Source or row it was given, since these decide between adding and
 * replacing. Ages are measured against the one m_now given at construction, which also stamps what
 * is written.
 */
#include "pages/node/vote_cache.h"

#include "store/db_util.h"

#include <QDebug>

using namespace Qt::StringLiterals;

VoteCache::VoteCache(DBUtil &store, qint64 nowMs)
    : m_store(store)
    , m_now(nowMs)
{
}

QList<NodeVoteEntity> VoteCache::rowsOf(qint64 type) const
{
    auto rows = m_store.queryNodeVoteInfoType(type);
    return rows ? rows.value() : QList<NodeVoteEntity>();
}

bool VoteCache::isEmpty() const
{
    const auto all = m_store.findNodeVoteInfo();
    return !all || all.value().isEmpty();
}

bool VoteCache::isStale(const QString &time) const
{
    bool ok = false;
    const qint64 written = time.toLongLong(&ok);
    // Exactly ten minutes is still fresh: with m_now 1000000, a row written at 400000 is 600000 ms
    // old and kept, one written at 399999 is stale.
    return !ok || m_now - written > kFreshMs;
}

VoteCache::Candidates VoteCache::candidates(const QString &coin) const
{
    const NodeVote::CacheTypes types = NodeVote::cacheTypesOf(coin);
    const QList<NodeVoteEntity> rows = isEmpty() ? QList<NodeVoteEntity>() : rowsOf(types.candidate);
    // The default result carries Source::Fetch, so an empty list is asked for and never shown as a
    // cached one.
    if (rows.isEmpty())
        return {};
    Candidates cached{Source::Cached, {}};
    for (const NodeVoteEntity &row : rows)
        cached.stored << NodeVote::Candidate{row.candidateAddress, row.pledgeAmount, row.voteAmount};
    // A list without its marker has no age: it is kept as it is.
    const QList<NodeVoteEntity> markers = rowsOf(types.marker);
    // The age comes from the marker alone; the times in the candidate rows are not looked at. The
    // old rows stay in the result even when a refresh is due.
    if (!markers.isEmpty() && isStale(markers.first().time))
        cached.source = Source::Refresh;
    return cached;
}

bool VoteCache::putCandidates(const QString &coin, const QList<NodeVote::Candidate> &candidates, Source source) const
{
    const NodeVote::CacheTypes types = NodeVote::cacheTypesOf(coin);
    // Both deletions must succeed before anything is written, or old and new candidates would be
    // mixed. After a Fetch nothing is deleted.
    if (source == Source::Refresh
        && !(m_store.deleteNodeVoteInfo(types.candidate) && m_store.deleteNodeVoteInfo(types.marker))) {
        qWarning("vote cache: the old candidates were not dropped");
        return false;
    }
    const QString now = QString::number(m_now);
    NodeVoteEntity marker;
    marker.type = types.marker;
    marker.time = now;
    if (const auto put = m_store.putNodeVoteInfo(marker); !put) {
        qWarning().noquote() << "vote cache: marker not stored:" << put.error().detail;
        return false;
    }
    QList<NodeVoteEntity> rows;
    rows.reserve(candidates.size());
    for (const NodeVote::Candidate &candidate : candidates) {
        NodeVoteEntity row;
        row.type = types.candidate;
        row.time = now;
        // Absent fields are stored as an empty address or 0, so they read back as present values.
        row.candidateAddress = candidate.candidateAddress.value_or(QString());
        row.pledgeAmount = candidate.pledgeAmount.value_or(0);
        row.voteAmount = candidate.voteAmount.value_or(0);
        rows << row;
    }
    if (const auto put = m_store.putAllNodeVoteInfo(rows); !put) {
        qWarning().noquote() << "vote cache: candidates not stored:" << put.error().detail;
        return false;
    }
    return true;
}

VoteCache::Maximum VoteCache::maximum(const QString &coin) const
{
    const QList<NodeVoteEntity> rows = isEmpty() ? QList<NodeVoteEntity>() : rowsOf(NodeVote::cacheTypesOf(coin).maximum);
    if (rows.isEmpty())
        return {};
    return {rows.first(), isStale(rows.first().time)};
}

bool VoteCache::putMaximum(const QString &coin, qint64 maxVotes, const std::optional<NodeVoteEntity> &row) const
{
    // Starting from the row that was read keeps its other fields for the update; only type, time
    // and maximum are overwritten.
    NodeVoteEntity written = row.value_or(NodeVoteEntity());
    written.type = NodeVote::cacheTypesOf(coin).maximum;
    written.time = QString::number(m_now);
    written.maxVoteAmount = QString::number(maxVotes);
    const auto put = row ? m_store.updateNodeVoteInfo(written) : m_store.putNodeVoteInfo(written);
    if (!put)
        qWarning().noquote() << "vote cache: maximum not stored:" << put.error().detail;
    return put.ok();
}
