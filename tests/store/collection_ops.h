#pragma once

// Each stored record type with the operation that stores one record and a
// read that returns it, so one test covers every collection alike.

#include "store/db_util.h"

template<typename T> struct CollectionOps;

#define CORVID_COLLECTION_OPS(Type, putCall, allCall)                                                  \
    template<> struct CollectionOps<Type>                                                              \
    {                                                                                                  \
        static bool put(DBUtil &db, Type &record) { return db.putCall(record).ok(); }                  \
        static QList<Type> all(DBUtil &db, const Type &)                                               \
        {                                                                                              \
            auto rows = db.allCall();                                                                  \
            return rows ? rows.value() : QList<Type>();                                                \
        }                                                                                              \
    };

CORVID_COLLECTION_OPS(WalletGroupEntity, putOneWalletGroupEntity, findAllWalletGroupEntity)
CORVID_COLLECTION_OPS(CreateWalletEntity, putOneCreateWalletEntity, findAllCreateWalletEntity)
CORVID_COLLECTION_OPS(WalletAddressEntity, putOneWalletAddressEntity, findAllWalletAddressEntity)
CORVID_COLLECTION_OPS(NodeEntity, putNodeNetwork, getAllNodeList)
CORVID_COLLECTION_OPS(SearchHistoryEntity, putSearchHistory, getSearchHistoryList)
CORVID_COLLECTION_OPS(FullNodeIndexIdEntity, putOneFullNodeIndexIdEntity, findAllFullNodeIndexId)
CORVID_COLLECTION_OPS(NodeVoteEntity, putNodeVoteInfo, findNodeVoteInfo)
CORVID_COLLECTION_OPS(EcologyMyFavEntity, putEcologyDappFavEntity, getAllEcologyDappFavEntity)
CORVID_COLLECTION_OPS(EcologyRecentEntity, putEcologyDappRecentEntity, getAllEcologyDappRecentEntity)
#undef CORVID_COLLECTION_OPS

template<> struct CollectionOps<InstanceListEntity>
{
    static bool put(DBUtil &db, InstanceListEntity &record)
    {
        QList<InstanceListEntity> list{record};
        const bool ok = db.putListInstanceEntity(list).ok();
        record.id = list.first().id;
        return ok;
    }
    static QList<InstanceListEntity> all(DBUtil &db, const InstanceListEntity &)
    {
        auto rows = db.findAllInstanceList();
        return rows ? rows.value() : QList<InstanceListEntity>();
    }
};

// Sent-transfer records are only ever read for one wallet and token.
template<> struct CollectionOps<WalletTransRecordEntity>
{
    static bool put(DBUtil &db, WalletTransRecordEntity &record) { return db.putOneTransRecordEntity(record).ok(); }
    static QList<WalletTransRecordEntity> all(DBUtil &db, const WalletTransRecordEntity &probe)
    {
        auto rows = db.findTransRecordByWalletAndToken(probe.walletAddress, probe.tokenId);
        return rows ? rows.value() : QList<WalletTransRecordEntity>();
    }
};

// The collections the application writes (bookmarks are only read).
#define CORVID_WRITTEN_COLLECTIONS                                                                     \
    WalletGroupEntity, CreateWalletEntity, WalletAddressEntity, InstanceListEntity, NodeEntity,        \
        SearchHistoryEntity, WalletTransRecordEntity, FullNodeIndexIdEntity, NodeVoteEntity,           \
        EcologyMyFavEntity, EcologyRecentEntity
