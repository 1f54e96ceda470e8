/*
 * Finds out what became of a transaction by its hash, going from the explorer to the kept record,
 * the node and the account's counter. lookUp() repeats the explorer question, byChain() takes over
 * when the tries are used up, and instead() looks for a rival before byCount() judges the counter.
 * Each step starts only when the one before gave no verdict, and rows found on the way are handed
 * to SettledRecords.
 */
#include "transfer/lost_answer_lookup.h"

#include "app/clock.h"
#include "core/async.h"
#include "net/apis.h"
#include "store/db_util.h"
#include "transfer/chain_readings.h"
#include "transfer/settled_records.h"

#include <memory>

namespace {

using Verdict = LostAnswerLookup::Verdict;
using Record = WalletTransRecordEntity;

QFuture<Verdict> ready(Verdict verdict)
{
    return QtFuture::makeReadyFuture(verdict);
}

// Where the chain reads, for a kept mail nobody shows.
Verdict byCount(const Record &record, const std::optional<qint64> &count)
{
    if (!count)
        return Verdict::Unknown;
    // With a record height of 8, a count of 8 or more gives Counted, 7 gives NotTaken and 5 gives
    // Behind.
    if (*count >= record.height)
        return Verdict::Counted;
    return *count == record.height - 1 ? Verdict::NotTaken : Verdict::Behind;
}

QFuture<Verdict> instead(QObject *context, std::shared_ptr<NodeReadings> readings, const Record &record,
                         const QList<Record> &others)
{
    return Async::on(context, shownInstead(context, readings.get(), others))
        .then([context, readings, record](const std::optional<ShownInstead> &rival) {
            // A rival settles the matter before the counter is read, since a count at or past the
            // height would otherwise read as Counted although another mail took the place.
            if (rival) {
                SettledRecords::seen(DBUtil::instance(), rival->row);   // sets this one aside
                return ready(Verdict::Ended);
            }
            return Async::on(context, readings->count(record))
                .then([record](const std::optional<qint64> &count) { return byCount(record, count); })
                .future();
        })
        .unwrap()
        .future();
}

// The explorer kept answering that it has no such transaction: the rest of
// the chain's word, then its count. A record kept before mails were has
// nothing more to read: the explorer's word stands.
QFuture<Verdict> byChain(QObject *context, const QString &hash)
{
    DBUtil &store = DBUtil::instance();
    const auto found = store.findTransRecordByHash(hash);
    if (!found || !found->has_value() || !(*found)->hasMail())
        return ready(Verdict::Ended);
    const Record record = **found;
    // A fate already decided answers from the store, without asking the node: Void means Ended,
    // any other means Known.
    if (record.fate != Record::Open)
        return ready(record.fate == Record::Void ? Verdict::Ended : Verdict::Known);
    // Shared because the later steps use the same readings; each continuation holds a reference
    // until the count is in.
    auto readings = std::make_shared<NodeReadings>(context);
    return Async::on(context, readings->shown(record))
        .then([context, readings, record](const ChainReadings::Shown &shown) {
            if (shown.row) {
                SettledRecords::seen(DBUtil::instance(), *shown.row);
                return ready(Verdict::Known);
            }
            const auto others = DBUtil::instance().findTransRecordsSharingHeight(record);
            // Without a list of other mails the search has no rivals to look for, and the count
            // decides.
            return instead(context, readings, record, others ? *others : QList<Record>());
        })
        .unwrap()
        .future();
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
            // Starting from 5, the explorer is asked with left at 5, 4, 3, 2 and 1. That makes
            // four delays of 2000 ms, 8 seconds of waiting, before the chain is read.
            if (left <= 1)
                return byChain(context, hash);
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
    // The clock is passed on by address and used between tries, so it must live as long as the
    // lookup runs.
    return lookUp(context, &clock, hash, kLookUps);
}
