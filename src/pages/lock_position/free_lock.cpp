#include "pages/lock_position/free_lock.h"

#include "net/context_data.h"
#include "net/models/wallet_apply_lock_entity.h"
#include "net/models/wallet_lock_position_entity.h"
#include "ui/common_utils.h"

using namespace Qt::StringLiterals;

namespace FreeLock {

namespace {

using Pair = std::pair<QString, QString>;

QString quoted(const QString &text) { return u"\""_s + text + u"\""_s; }

QString mapText(const QList<Pair> &pairs)
{
    QStringList parts;
    for (const auto &[key, value] : pairs)
        parts << quoted(key) + u": "_s + value;
    return u"{"_s + parts.join(u", "_s) + u"}"_s;
}

QList<Pair> head()
{
    return {{u"instanceType"_s, quoted(u"Core"_s)},
            {u"eventType"_s, quoted(u"DAO_FREELOCK"_s)},
            {u"referrerInstance"_s, QString::number(kInstance)}};
}

QString markText() { return mapText({{u"clientName"_s, quoted({})}, {u"osName"_s, quoted({})}}); }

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
    action.context = ContextData::of(WalletLockPositionEntity{address, unlockPrice, lockDay});
    action.balances.mustCoverWithFee(GovernanceAction::nativeRow(), amount, {u"tovc_not_enough"_s});
    return action;
}

GovernanceAction unlock(const LockPositionListEntity::Data &row, qint64 gas)
{
    GovernanceAction action = freeLockAction(11, gas);
    action.context = ContextData::of(WalletApplyLockEntity::forLock(row));
    action.balances.mustCoverWithFee(GovernanceAction::nativeRow(), Decimal(0), {u"tovc_not_enough"_s});
    return action;
}

QString lockContextText(const QString &address, qint64 lockDay, qint64 unlockPrice)
{
    QList<Pair> pairs = head();
    pairs << Pair{u"referrerTx"_s, {}} << Pair{u"crossToInstance"_s, QString::number(kInstance)}
          << Pair{u"address"_s, quoted(address)}
          << Pair{u"data"_s, mapText({{u"lockDay"_s, QString::number(lockDay)},
                                      {u"lockTovcPrice"_s, QString::number(unlockPrice)}})}
          << Pair{u"txMark"_s, markText()};
    return mapText(pairs);
}

QString unlockContextText(const QString &hash)
{
    QList<Pair> pairs = head();
    pairs << Pair{u"referrerTx"_s, quoted({})} << Pair{u"crossToInstance"_s, QString::number(kInstance)}
          << Pair{u"data"_s, mapText({{u"hash"_s, quoted(hash)}})} << Pair{u"txMark"_s, markText()};
    return mapText(pairs);
}

QString plainNumber(double value)
{
    return CommonUtils::formatNumDetail(QString::number(value, 'f', 9));
}

}
