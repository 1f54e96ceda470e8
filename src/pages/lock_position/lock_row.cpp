/*
 * Formats one lock item into the texts and flags its card shows, so the view has nothing left to
 * work out. A value the service left out becomes empty text or 0 instead of failing.
 */
#include "pages/lock_position/lock_row.h"

#include "pages/lock_position/free_lock.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

LockRow LockRow::of(const LockItem &item, const QString &dayText)
{
    const LockPositionListEntity::Data &lock = item.lock;
    LockRow row;
    row.serialText = QString::number(item.serial);
    row.addressText = lock.address.value_or(QString());
    row.showAddress = !item.own;
    row.hashText = lock.hash.value_or(QString());
    row.lockTxText = lock.lockTx.value_or(QString());
    row.amountText = FreeLock::plainNumber(lock.amountDouble.value_or(0.0)) + u" TOVC"_s;
    row.periodText = QString::number(lock.lockDay.value_or(0)) + dayText;
    row.heightText = QString::number(lock.unlockTovcBlockHeight.value_or(0));
    row.priceText = CommonUtils::formatNum(2, lock.lockTovcPrice.value_or(0.0)) + u" USDT"_s;
    // An answer the node has not given counts as no, so the action stays hidden.
    row.showUnlock = item.own && lock.isShowApplyLock.value_or(false);
    return row;
}
