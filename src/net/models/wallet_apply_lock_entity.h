#pragma once

#include "net/json_record.h"
#include "net/models/lock_position_list_entity.h"

#include <optional>

// Context data of an unlock application. Signed: members, order and kinds
// are wire format.
struct WalletApplyLockEntity
{
    std::optional<QString> hash;   // the lock position's code

    // The application for a lock row; a row without a code sends empty text.
    static WalletApplyLockEntity forLock(const LockPositionListEntity::Data &row)
    {
        return {row.hash.value_or(QString())};
    }

    static constexpr auto jsonFields() { return std::make_tuple(field("hash", &WalletApplyLockEntity::hash)); }
    Json toJson() const { return JsonRecord::write(*this); }
};
