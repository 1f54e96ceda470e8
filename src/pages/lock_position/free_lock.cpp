/*
 * Builds the lock and unlock actions of the free-lock instance and the context texts their sheets
 * show. Both actions start from freeLockAction and then add their own context and balance rule.
 * Nothing is sent here: the screens hand the returned action to GovernanceRoad::travel. The
 * context is built twice, typed for the action and as text for the sheet, so a field changed in
 * one place must be changed in the other too.
 */
#include "pages/lock_position/free_lock.h"

#include "net/context_data.h"
#include "net/models/wallet_apply_lock_entity.h"
#include "net/models/wallet_lock_position_entity.h"
#include "transfer/display_context.h"
#include "transfer/typed_amount.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

namespace FreeLock {

namespace {

// tansType goes into the record alone, 7 for a lock and 11 for an unlock; the event type is the
// same for both.
GovernanceAction freeLockAction(qint64 tansType, qint64 gas)
{
    GovernanceAction action;
    action.instance = kInstance;
    action.instanceType = InstanceType::Core;
    action.eventType = TxEventType::DAO_FREELOCK;
    action.token = 1;
    action.gas = gas;
    action.record = {tansType, u"FreeLock"_s, kInstance, u"TOVC"_s, 1};
    action.resultFlag = u"isLock"_s;
    return action;
}

}

GovernanceAction lock(const QString &address, const Decimal &amount, qint64 lockDay, qint64 unlockPrice, qint64 gas)
{
    GovernanceAction action = freeLockAction(7, gas);
    action.amount = amount;
    // The price comes before the days here, the reverse of the parameter order; both are qint64,
    // so a swap could compile unnoticed.
    action.context = ContextData::of(WalletLockPositionEntity{address, unlockPrice, lockDay});
    // One lock of an amount is kept at a time: asked again for other days,
    // the new one takes the kept one's place.
    action.record->subject = {{"from", address.toStdString()},
                              {"kind", 7},
                              {"value", TypedAmount::unitsOf(amount).toString().toStdString()}};
    action.balances.mustCoverWithFee(GovernanceAction::nativeRow(), amount, {u"tovc_not_enough"_s});
    return action;
}

GovernanceAction unlock(const LockPositionListEntity::Data &row, qint64 gas)
{
    GovernanceAction action = freeLockAction(11, gas);
    action.context = ContextData::of(WalletApplyLockEntity::forLock(row));
    // The amount is 0, so the fee alone has to be covered.
    action.balances.mustCoverWithFee(GovernanceAction::nativeRow(), Decimal(0), {u"tovc_not_enough"_s});
    return action;
}

QString lockContextText(const QString &address, qint64 lockDay, qint64 unlockPrice)
{
    // The lock names its owner beside the data and leaves the referrer
    // transaction blank.
    return DisplayContext()
        .text(u"instanceType"_s, nameOf(InstanceType::Core))
        .text(u"eventType"_s, nameOf(TxEventType::DAO_FREELOCK))
        .number(u"referrerInstance"_s, kInstance)
        .bare(u"referrerTx"_s, {})
        .number(u"crossToInstance"_s, kInstance)
        .text(u"address"_s, address)
        .nested(u"data"_s, DisplayContext().number(u"lockDay"_s, lockDay).number(u"lockTovcPrice"_s, unlockPrice))
        .nested(u"txMark"_s, DisplayContext::emptyMark())
        .toString();
}

QString unlockContextText(const QString &hash)
{
    return DisplayContext::governance(InstanceType::Core, TxEventType::DAO_FREELOCK, kInstance,
                                      DisplayContext().text(u"hash"_s, hash))
        .toString();
}

QString plainNumber(double value)
{
    // The 'f' format avoids an exponent: 0.00001 becomes "0.000010000", not "1e-05". Anything past
    // nine decimals is rounded off before the text is shortened.
    return CommonUtils::formatNumDetail(QString::number(value, 'f', 9));
}

}
