#pragma once

#include "net/models/lock_position_list_entity.h"
#include "transfer/governance_action.h"

#include <QString>

#include <functional>

// The free-lock instance's two chain actions, declared once for both lock
// screens: a lock of TOVC for a period and an unlock price, and the unlock
// of one lock by its hash.
namespace FreeLock {

constexpr qint64 kInstance = 18;

// A lock of `amount` coins; the fresh TOVC row must cover amount and fee.
GovernanceAction lock(const QString &address, const Decimal &amount, qint64 lockDay, qint64 unlockPrice,
                      qint64 gas);
// The unlock of the lock row; the fresh TOVC row must cover the fee.
GovernanceAction unlock(const LockPositionListEntity::Data &row, qint64 gas);

// The context as the confirmation sheets show it: pairs of a quoted key, a
// colon and a blank and the value, separated by a comma and a blank, in braces.
QString lockContextText(const QString &address, qint64 lockDay, qint64 unlockPrice);
QString unlockContextText(const QString &hash);

// A number as it comes: its shortest decimals, at least one ("200.0", "150.5", "0.001").
QString plainNumber(double value);

}
