/*
 * Brings a kept record into line with a row the chain shows. seen() finds the record by hash, may
 * take up a void one, sets its rivals aside and then settles, voids or ages it by the row's
 * outcome. Store writes that fail are logged, not reported to the caller.
 */
#include "transfer/settled_records.h"

#include "store/db_util.h"

#include <QDebug>

using Record = WalletTransRecordEntity;

void SettledRecords::seen(DBUtil &store, const GetTxListContent &row)
{
    if (!row.hash || row.hash->isEmpty())
        return;
    const auto found = store.findTransRecordByHash(*row.hash);
    if (!found || !found->has_value())
        return;
    Record record = **found;
    if (record.fate == Record::Void) {
        // Set aside, and shown all the same: the chain holds it, so it is
        // its subject's payment again and no later tap pays a second time.
        if (row.surelyFailed())
            return;
        qInfo().noquote() << "a mail set aside is shown on the chain, it counts again:" << record.hash;
        // Leaving here keeps the record void and its rivals untouched, so a later row for this
        // hash can try again.
        if (!store.setTransRecordFate(record.id, Record::Open)) {
            qWarning().noquote() << "a mail the chain shows was not taken up again:" << record.hash;
            return;
        }
        record.fate = Record::Open;
    }
    // Runs before the pending test, because even an unsettled mail shown at its height leaves no
    // room for the others.
    setAsideRivals(store, record);
    // A settled record is final here: a later row, even a failed one, does not change its fate.
    if (row.isPending() || record.fate == Record::Settled)
        return;
    if (row.surelyFailed()) {
        if (!store.setTransRecordFate(record.id, Record::Void))
            qWarning().noquote() << "a failed mail was not set aside:" << record.hash;
    } else if (row.wentThrough()) {
        close(store, record, row.blockHeight.value_or(0));
    } else if (record.settledHeight <= 0 && row.blockHeight.value_or(0) > 0) {
        // Settled, not plainly through: it stays open, aged from its block.
        if (!store.setTransRecordSettledHeight(record.id, *row.blockHeight))
            qWarning().noquote() << "the block of a settled mail was not noted:" << record.hash;
    }
}

void SettledRecords::close(DBUtil &store, const Record &record, qint64 settledHeight)
{
    // A failed write does not stop the next step: the height is taken whether or not the fate was
    // stored.
    if (!store.setTransRecordFate(record.id, Record::Settled, settledHeight))
        qWarning().noquote() << "the fate of a local record was not stored:" << record.hash;
    setAsideRivals(store, record);
}

void SettledRecords::setAsideRivals(DBUtil &store, const Record &record)
{
    if (!record.hasMail())
        return;
    const auto rivals = store.findTransRecordsSharingHeight(record);
    if (!rivals)
        return;
    for (const Record &rival : *rivals) {
        qInfo().noquote() << "a kept mail's height was taken by another kept mail:" << rival.hash;
        if (!store.setTransRecordFate(rival.id, Record::Void))
            qWarning().noquote() << "a mail whose height was taken was not set aside:" << rival.hash;
    }
}
