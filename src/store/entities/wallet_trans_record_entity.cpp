#include "store/entities/wallet_trans_record_entity.h"

#include "app/global_data_sp.h"
#include "store/db_util.h"
#include "store/record_json.h"

const RecordSchema<WalletTransRecordEntity> &WalletTransRecordEntity::schema()
{
    static const RecordSchema<WalletTransRecordEntity> schema{"WalletTransRecordEntity", {
        {"id", &WalletTransRecordEntity::id},
        {"number", &WalletTransRecordEntity::number},
        {"instanceName", &WalletTransRecordEntity::instanceName},
        {"instanceId", &WalletTransRecordEntity::instanceId},
        {"tokenName", &WalletTransRecordEntity::tokenName},
        {"tokenId", &WalletTransRecordEntity::tokenId},
        {"walletAddress", &WalletTransRecordEntity::walletAddress},
        {"tansType", &WalletTransRecordEntity::tansType},
        {"hash", &WalletTransRecordEntity::hash},
        {"txTime", &WalletTransRecordEntity::txTime},
        {"mail", &WalletTransRecordEntity::mail, false},
        {"broadcastInstance", &WalletTransRecordEntity::broadcastInstance, false},
        {"height", &WalletTransRecordEntity::height, false},
        {"counterInstance", &WalletTransRecordEntity::counterInstance, false},
        {"counterToken", &WalletTransRecordEntity::counterToken, false},
        {"subject", &WalletTransRecordEntity::subject, false},
        {"sentAtMs", &WalletTransRecordEntity::sentAtMs, false},
        {"fate", &WalletTransRecordEntity::fate, false},
        {"settledHeight", &WalletTransRecordEntity::settledHeight, false},
        {"network", &WalletTransRecordEntity::network, false},
        {"networkId", &WalletTransRecordEntity::networkId, false},
        {"takenSeen", &WalletTransRecordEntity::takenSeen, false},
    }};
    return schema;
}

nlohmann::ordered_json WalletTransRecordEntity::toJson() const
{
    return RecordJson::toJson(*this);
}

WalletTransRecordEntity::Network WalletTransRecordEntity::networkInUse()
{
    Network active;
    active.name = GlobalDataSp::getCurrentNodeNetwork();
    // The active network's row; none (a table that cannot be read) leaves
    // the name alone to tell.
    if (const auto rows = DBUtil::instance().queryNodeBySelectName(active.name); rows && !rows->isEmpty())
        active.id = rows->constFirst().id;
    return active;
}
