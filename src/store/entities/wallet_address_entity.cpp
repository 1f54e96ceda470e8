/*
 * Names the four stored fields of an address-book entry in a schema built once, on first use, and
 * hands the record to the common JSON writer.
 */
#include "store/entities/wallet_address_entity.h"

#include "store/record_json.h"

const RecordSchema<WalletAddressEntity> &WalletAddressEntity::schema()
{
    static const RecordSchema<WalletAddressEntity> schema{"WalletAddressEntity", {
        {"id", &WalletAddressEntity::id},
        {"name", &WalletAddressEntity::name},
        {"address", &WalletAddressEntity::address},
        {"des", &WalletAddressEntity::des},
    }};
    return schema;
}

nlohmann::ordered_json WalletAddressEntity::toJson() const
{
    return RecordJson::toJson(*this);
}
