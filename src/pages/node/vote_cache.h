#pragma once

#include "pages/node/node_vote.h"
#include "store/entities/node_vote_entity.h"

#include <QList>
#include <QString>

#include <optional>

class DBUtil;

// The vote form's cache of each coin's candidates and maximum votes, in the
// store's vote rows: what it holds is shown without a request while it is
// at most ten minutes old, and asked for again after that. Store failures
// read as an empty cache; the form then asks the service.
class VoteCache
{
public:
    // The cache at `nowMs` (milliseconds since the epoch, the screen's clock).
    VoteCache(DBUtil &store, qint64 nowMs);

    static constexpr qint64 kFreshMs = 10 * 60 * 1000;

    // Where a coin's candidates come from.
    enum class Source {
        Cached,    // the stored list, young enough
        Fetch,     // nothing stored: ask, then store
        Refresh,   // the stored list is too old: ask, then replace it
    };
    struct Candidates
    {
        Source source = Source::Fetch;
        QList<NodeVote::Candidate> stored;   // in storage order
    };
    Candidates candidates(const QString &coin) const;
    // Keeps a fetched list: a new marker, then one row per candidate, all
    // stamped now; a refresh first drops the coin's rows and marker.
    bool putCandidates(const QString &coin, const QList<NodeVote::Candidate> &candidates, Source source) const;

    struct Maximum
    {
        std::optional<NodeVoteEntity> row;   // the coin's first maximum row
        bool stale = true;                   // no row, or one too old
    };
    Maximum maximum(const QString &coin) const;
    // The maximum in whole coins, in place of the row when one was read,
    // else as a new row.
    bool putMaximum(const QString &coin, qint64 maxVotes, const std::optional<NodeVoteEntity> &row) const;

    // Whether a row written at `time` (ms as digits) is more than ten
    // minutes old; a time that does not read counts as long ago.
    bool isStale(const QString &time) const;

private:
    QList<NodeVoteEntity> rowsOf(qint64 type) const;
    bool isEmpty() const;

    DBUtil &m_store;
    qint64 m_now;
};
