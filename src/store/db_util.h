#pragma once

#include "core/biometric_entity.h"
#include "store/backup_document.h"
#include "store/entities/book_mark_entity.h"
#include "store/entities/create_wallet_entity.h"
#include "store/entities/ecology_my_fav_entity.h"
#include "store/entities/ecology_recent_entity.h"
#include "store/entities/full_node_index_id_entity.h"
#include "store/entities/instance_list_entity.h"
#include "store/entities/node_entity.h"
#include "store/entities/node_vote_entity.h"
#include "store/entities/search_history_entity.h"
#include "store/entities/wallet_address_entity.h"
#include "store/entities/wallet_group_entity.h"
#include "store/entities/wallet_trans_record_entity.h"
#include "store/store_result.h"

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

template<typename T> class Filter;
class QIODevice;
class SqlSession;
class WriteTransaction;

// The one data-access service: the only code that touches the database.
//
// Every operation is synchronous and runs on the calling (UI) thread; each
// is one short statement or one write transaction. Reads and stores return a
// StoreResult that fails with the database's error; deletes return true
// unless anything failed (also when nothing matched). Stores take the record
// by reference and write a newly assigned id back into it. Every write is one
// transaction: a failure leaves nothing of it behind. Notices and the
// process-state signals are delivered after the commit.
class DBUtil : public QObject
{
    Q_OBJECT

public:
    // The process-wide service. Tests may make their own over a temporary folder.
    static DBUtil &instance();

    explicit DBUtil(QObject *parent = nullptr);
    ~DBUtil() override;

    // Opens the database "default" in `folder` (the user's documents folder
    // when empty), creating the folder and the file when missing. A second
    // call while open does nothing.
    StoreResult<void> init(const QString &folder = {});
    bool isOpen() const { return m_opened; }
    QString databasePath() const { return m_path; }
    void close();

    static QString databaseFileName();   // the file of instance "default"
    static QString defaultFolder();      // the user's documents folder, where init() puts it
    static int schemaVersion();

    // Wallets. Newest first is addTime descending (then id descending).
    StoreResult<QList<CreateWalletEntity>> getCreateWalletSelected();
    // Whether any wallet is stored, without reading one.
    StoreResult<bool> hasCreateWallet();
    StoreResult<QList<CreateWalletEntity>> findAllCreateWalletEntity();
    StoreResult<QList<CreateWalletEntity>> getCreateWalletById(qint64 id);
    StoreResult<QList<CreateWalletEntity>> getCreateWalletByAddress(const QString &address);
    StoreResult<QList<CreateWalletEntity>> getCreateWalletByGroupId(qint64 groupId);
    StoreResult<QList<CreateWalletEntity>> getCreateWalletByGroupName(const QString &groupName);
    StoreResult<QList<CreateWalletEntity>> getCreateWalletUnBackUp();
    StoreResult<QList<CreateWalletEntity>> findAllNoObserveCreateWalletEntity();
    StoreResult<qint64> putOneCreateWalletEntity(CreateWalletEntity &wallet);
    StoreResult<QList<qint64>> batchPutAllWalletEntity(QList<CreateWalletEntity> &wallets);
    bool deleteWalletById(qint64 id);
    // Deletes the wallet and, in the same transaction, either every group
    // (no wallet is left: nothing is returned) or makes the wallet with the
    // highest id the only selected one, recounts the groups and returns it.
    StoreResult<std::optional<CreateWalletEntity>> deleteWalletAndSelectNext(qint64 id);
    StoreResult<void> batchUpdateIsSelected();
    StoreResult<void> updateIsSelectedById(qint64 id);
    // batchUpdateIsSelected and updateIsSelectedById as one transaction.
    StoreResult<void> selectWalletById(qint64 id);
    // Marks the stored wallet backed up and makes it the only selected one,
    // in one transaction; every other field keeps what is stored now. The
    // row as stored then, or nothing when no wallet has the id.
    StoreResult<std::optional<CreateWalletEntity>> markBackedUpAndSelect(qint64 id);
    StoreResult<void> updateWalletNameById(qint64 id, const QString &name);
    // Keeps what an unlock derived from the wallet's secret: the public key
    // (encrypted) and the DApp and miner addresses it gives.
    StoreResult<void> updateWalletKeysById(qint64 id, const QString &publicKey, const QString &appAddress,
                                           const QString &minerAddress);
    // Stores the flag and the pair; an absent half is stored as "".
    bool updateWalletNoPwdById(const BiometricEntity &pair, qint64 id, bool isNoPwd);
    // Stores a new wallet in the group named groupName (made as the default
    // group when missing) and recounts every group from the stored wallets,
    // in one transaction; with select it becomes the only selected wallet.
    // false, and nothing written, when a wallet with its address is stored.
    StoreResult<bool> addWalletInGroup(CreateWalletEntity &wallet, const QString &groupName, bool select,
                                       const QString &addTime);
    // Moves the wallet and recounts every group, in one transaction.
    StoreResult<void> updateGroupNameByWalletId(qint64 walletId, qint64 groupId, const QString &groupName);

    // Wallet groups.
    StoreResult<QList<WalletGroupEntity>> findAllWalletGroupEntity();
    StoreResult<QList<WalletGroupEntity>> getGroupExitByName(const QString &groupName);
    StoreResult<qint64> putOneWalletGroupEntity(WalletGroupEntity &group);
    StoreResult<QList<qint64>> batchPutAllWalletGroupEntity(QList<WalletGroupEntity> &groups);
    bool deleteGroupById(qint64 id);
    // Every row the database numbered (id > 0); a row put under another id stays.
    bool deleteGroupAll();
    // Renames the group and the copy in each of its wallets, in one transaction.
    StoreResult<void> updateGroupNameById(qint64 id, const QString &groupName);
    StoreResult<void> updateGroupWalletCountById(qint64 id);

    // Back-up: the compact JSON document of eight collections, written as
    // UTF-8 into `out` while the rows are read (never whole in memory); the
    // same document as text; and the merge of a decoded document's wallets
    // and groups (one transaction).
    StoreResult<void> exportToFile(QIODevice &out);
    StoreResult<QString> exportToFile();
    StoreResult<void> importByData(const nlohmann::ordered_json &document);
    // The merge itself, in one transaction: the groups whose names are new,
    // then the wallets whose addresses are new (each once, in the group of
    // its name, made when missing), then every group recounted. Neither the
    // password-free flag nor the biometric pair is taken. Returns how many
    // wallets were added. Added wallets are announced (walletSelectRefresh)
    // as a JSON wallet import's batch write is; a back-up's merge
    // (importByData) announces nothing.
    enum class MergeNotice { WalletsAdded, None };
    StoreResult<int> mergeWalletsAndGroups(const BackupDocument::Merge &file,
                                           MergeNotice notice = MergeNotice::WalletsAdded);

    // Chain instances.
    StoreResult<QList<InstanceListEntity>> findAllInstanceList();
    StoreResult<QList<InstanceListEntity>> getInstanceBySymbol(const QString &symbol);
    StoreResult<QList<InstanceListEntity>> getInstanceById(qint64 instanceId);
    StoreResult<QList<InstanceListEntity>> getCurrentInstance();
    StoreResult<void> putListInstanceEntity(QList<InstanceListEntity> &instances);
    bool deleteInstanceAll();
    // deleteInstanceAll and putListInstanceEntity as one transaction: the
    // stored list is never left empty by a failed store.
    StoreResult<void> replaceInstanceList(QList<InstanceListEntity> &instances);
    StoreResult<void> updateInstanceIsSelectedExceptName(const QString &symbol);
    // Also emits currentInstanceChanged with the (last) matching row.
    StoreResult<void> updateInstanceIsSelectedExceptId(qint64 instanceId);

    // Networks.
    StoreResult<void> putNodeNetwork(NodeEntity &node);
    StoreResult<QList<NodeEntity>> getAllNodeList();
    StoreResult<QList<NodeEntity>> queryNodeBySelectName(const QString &name);
    StoreResult<void> updateNodeNetwork(const NodeEntity &node);
    bool deleteNodeById(qint64 id);

    // Sent-transfer records.
    StoreResult<qint64> putOneTransRecordEntity(WalletTransRecordEntity &record);
    bool deleteTransRecordById(qint64 id);
    // Latest txTime first, by the moment each text names (compared as text,
    // 12/31/2024 would come before 01/02/2025); texts that are not a local
    // time go last.
    StoreResult<QList<WalletTransRecordEntity>> findTransRecordByWalletAndToken(const QString &walletAddress,
                                                                                 qint64 tokenId);
    // The wallet's record of that kind on that instance kept last, if any.
    StoreResult<std::optional<WalletTransRecordEntity>> findNewestTransRecord(const QString &walletAddress,
                                                                               qint64 tansType, qint64 instanceId);
    // The records of that kind on that instance for one subject whose mail
    // may still count (not Void) on the network in use, of every wallet, or
    // of one when a wallet is given; kept last first.
    StoreResult<QList<WalletTransRecordEntity>> findLiveTransRecords(qint64 tansType, qint64 instanceId,
                                                                      const QString &subject,
                                                                      const QString &walletAddress = {});
    // The record of a transaction kept last under that hash, if any.
    StoreResult<std::optional<WalletTransRecordEntity>> findTransRecordByHash(const QString &hash);
    StoreResult<std::optional<WalletTransRecordEntity>> findTransRecordById(qint64 id);
    // The other records, not Void, of the network in use whose mail shares
    // the record's height on its counter (sharesHeightWith).
    StoreResult<QList<WalletTransRecordEntity>> findTransRecordsSharingHeight(const WalletTransRecordEntity &record);
    // What the chain has shown of a record's mail (a Fate, and the block it
    // settled in where known).
    StoreResult<void> setTransRecordFate(qint64 id, qint64 fate, qint64 settledHeight = 0);
    // When a record's mail was first sent (milliseconds), for one kept
    // without it.
    StoreResult<void> setTransRecordSentAt(qint64 id, qint64 sentAtMs);
    // When the wallet first saw the record settled, by the chain's height.
    StoreResult<void> setTransRecordSettledHeight(qint64 id, qint64 settledHeight);
    // What the record's payment is for, as the subject's text.
    StoreResult<void> setTransRecordSubject(qint64 id, const QString &subject);

    // Vote cache.
    StoreResult<QList<NodeVoteEntity>> findNodeVoteInfo();
    StoreResult<QList<NodeVoteEntity>> queryNodeVoteInfoType(qint64 type);
    StoreResult<void> putNodeVoteInfo(NodeVoteEntity &vote);
    StoreResult<QList<qint64>> putAllNodeVoteInfo(QList<NodeVoteEntity> &votes);
    StoreResult<void> updateNodeVoteInfo(const NodeVoteEntity &vote);
    bool deleteNodeVoteInfo(qint64 type);
    // Every row the database numbered (id > 0); a row put under another id stays.
    bool deleteNodeVoteInfoAll();

    // Full-node index ids.
    StoreResult<QList<FullNodeIndexIdEntity>> findFullNodeIndexIdByName(const QString &name);
    StoreResult<QList<FullNodeIndexIdEntity>> findAllFullNodeIndexId();
    StoreResult<qint64> putOneFullNodeIndexIdEntity(FullNodeIndexIdEntity &entity);
    bool deleteFullNodeIndexById(qint64 id);

    // Address book.
    StoreResult<QList<WalletAddressEntity>> findAllWalletAddressEntity();   // highest id first
    StoreResult<qint64> putOneWalletAddressEntity(WalletAddressEntity &entry);
    // Copies address, name and des onto the row `id`; the row keeps its id.
    StoreResult<void> updateWalletAddressEntityById(const WalletAddressEntity &entry, qint64 id);
    bool deleteWalletAddressById(qint64 id);

    // Browser history and bookmarks.
    StoreResult<QList<SearchHistoryEntity>> getSearchHistoryList();
    StoreResult<QList<SearchHistoryEntity>> querySearchHistoryUrl(const QString &url);
    StoreResult<void> putSearchHistory(SearchHistoryEntity &entry);
    StoreResult<void> updateSearchHistory(const SearchHistoryEntity &entry);
    bool deleteSearchHistoryItem(qint64 id);
    // Every row the database numbered (id > 0); a row put under another id stays.
    bool deleteAllSearchHistory();
    StoreResult<QList<BookMarkEntity>> getBookMarkList();

    // DApp favourites and recents.
    StoreResult<QList<EcologyMyFavEntity>> getAllEcologyDappFavEntity();
    StoreResult<void> putEcologyDappFavEntity(EcologyMyFavEntity &favourite);
    bool deleteEcologyDappFavByDappId(qint64 dappId);
    StoreResult<QList<EcologyRecentEntity>> getAllEcologyDappRecentEntity();
    StoreResult<QList<EcologyRecentEntity>> getEcologyDappRecentEntityById(qint64 dappId);
    StoreResult<void> putEcologyDappRecentEntity(EcologyRecentEntity &recent);

signals:
    // A wallet was marked selected; the shell keeps the id as the selected wallet.
    void selectedWalletIdChanged(qint64 walletId);
    // An instance was marked current by its number; the shell keeps it as the
    // current instance.
    void currentInstanceChanged(const InstanceListEntity &instance);

private:
    template<typename Body> auto read(Body &&body);
    template<typename Body> auto write(Body &&body);
    template<typename Body> bool remove(Body &&body);
    template<typename T> StoreResult<QList<T>> select(const Filter<T> &filter);
    template<typename T> StoreResult<qint64> putOne(T &record, bool announce);
    template<typename T> StoreResult<QList<qint64>> putAll(QList<T> &records, bool announce);
    template<typename T> bool deleteWhere(const Filter<T> &filter);
    // Changes the one row with this id and stores it; no row, no write.
    template<typename T, typename Change> StoreResult<void> updateById(qint64 id, Change &&change);

    void clearSelection(WriteTransaction &txn);
    void markSelected(WriteTransaction &txn, qint64 id);
    void recountGroups(WriteTransaction &txn);

    std::unique_ptr<SqlSession> m_session;
    bool m_opened = false;
    QString m_path;
};
