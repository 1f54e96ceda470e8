/*
 * Names the stored fields of a wallet group and writes the record as JSON. walletCount is a stored
 * number like the others; nothing here counts the wallets again.
 */
#include "store/entities/wallet_group_entity.h"

#include "store/record_json.h"

const RecordSchema<WalletGroupEntity> &WalletGroupEntity::schema()
{
    static const RecordSchema<WalletGroupEntity> schema{"WalletGroupEntity", {
        {"id", &WalletGroupEntity::id},
        {"groupName", &WalletGroupEntity::groupName},
        {"addTime", &WalletGroupEntity::addTime},
        {"walletCount", &WalletGroupEntity::walletCount},
        {"isDefault", &WalletGroupEntity::isDefault},
    }};
    return schema;
}

nlohmann::ordered_json WalletGroupEntity::toJson() const
{
    return RecordJson::toJson(*this);
}
