// The back-up document: export of eight collections, merge of wallets and groups.

#include "store/db_util.h"

#include "store/backup_document.h"
#include "store/db_util_ops.h"
#include "store/record_json.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <limits>

using Wallet = CreateWalletEntity;
using Group = WalletGroupEntity;

StoreResult<QString> DBUtil::exportToFile()
{
    return read([&](SqlSession &session) {
        nlohmann::ordered_json wallets = nlohmann::ordered_json::array();
        for (const Wallet &wallet : Repository<Wallet>(session).select()) {
            const auto written = BackupDocument::invertWalletType(wallet.walletType);
            if (!written)
                throw StoreError::database(QStringLiteral("a wallet type does not fit the back-up document"));
            nlohmann::ordered_json row = wallet.toJson();
            row["walletType"] = *written;
            wallets.push_back(std::move(row));
        }
        nlohmann::ordered_json document = nlohmann::ordered_json::object();
        document["createWalletData"] = std::move(wallets);
        document["walletGroupData"] = RecordJson::toJsonArray(Repository<Group>(session).select());
        document["walletAddressData"] = RecordJson::toJsonArray(Repository<WalletAddressEntity>(session).select());
        document["instanceListData"] = RecordJson::toJsonArray(Repository<InstanceListEntity>(session).select());
        document["nodeEntityData"] = RecordJson::toJsonArray(Repository<NodeEntity>(session).select());
        document["searchHistoryData"] = RecordJson::toJsonArray(Repository<SearchHistoryEntity>(session).select());
        document["bookMarkData"] = RecordJson::toJsonArray(Repository<BookMarkEntity>(session).select());
        document["walletTransRecordData"] = RecordJson::toJsonArray(Repository<WalletTransRecordEntity>(session).select());
        return QString::fromStdString(document.dump());
    });
}

// File ids are kept only when free and well below the top of the id range:
// every table counts up from its highest id, so one row at 2^63-1 would make
// every later insert fail.
static constexpr qint64 kMaxKeptFileId = std::numeric_limits<qint32>::max();

static bool keepsFileId(qint64 id, const QSet<qint64> &usedIds)
{
    return id > 0 && id <= kMaxKeptFileId && !usedIds.contains(id);
}

// Adds the file's groups whose names are new (file ids kept where free and sane) and
// returns every local group id by name, the lowest id for a repeated name.
static QHash<QString, qint64> mergeGroups(WriteTransaction &txn, const QList<Group> &fileGroups)
{
    Repository<Group> groups(txn.session());
    QHash<QString, qint64> idByName;
    QSet<qint64> usedIds;
    for (const Group &group : groups.select()) {
        usedIds.insert(group.id);
        if (!idByName.contains(group.groupName))
            idByName.insert(group.groupName, group.id);
    }
    for (Group group : fileGroups) {
        if (idByName.contains(group.groupName))
            continue;
        if (!keepsFileId(group.id, usedIds))
            group.id = kAutoIncrementId;
        groups.put(group);
        usedIds.insert(group.id);
        idByName.insert(group.groupName, group.id);
    }
    return idByName;
}

// Adds the file's wallets whose addresses are new, each in the local group of
// its group's name (made when there is none), at most one of them selected.
static void mergeWallets(WriteTransaction &txn, const BackupDocument::Merge &file, QHash<QString, qint64> &groupIdByName)
{
    Repository<Wallet> wallets(txn.session());
    const QList<Wallet> stored = wallets.select();
    QSet<QString> addresses;
    QSet<qint64> usedIds;
    for (const Wallet &wallet : stored) {
        addresses.insert(wallet.walletAddress);
        usedIds.insert(wallet.id);
    }
    QHash<qint64, QString> fileGroupNames;
    for (const Group &group : file.groups) {
        if (group.id != kAutoIncrementId && !fileGroupNames.contains(group.id))
            fileGroupNames.insert(group.id, group.groupName);
    }
    bool selectionTaken = !stored.isEmpty();
    for (Wallet wallet : file.wallets) {
        if (addresses.contains(wallet.walletAddress))
            continue;
        addresses.insert(wallet.walletAddress);

        const QString groupName = fileGroupNames.value(wallet.groupId, wallet.groupName);
        auto local = groupIdByName.find(groupName);
        if (local == groupIdByName.end()) {
            Group group;
            group.groupName = groupName;
            group.addTime = QString::number(QDateTime::currentMSecsSinceEpoch());
            local = groupIdByName.insert(groupName, Repository<Group>(txn.session()).put(group));
        }
        wallet.groupId = local.value();
        wallet.groupName = groupName;

        if (wallet.isSelect) {
            wallet.isSelect = !selectionTaken;
            selectionTaken = true;
        }
        if (!keepsFileId(wallet.id, usedIds))
            wallet.id = kAutoIncrementId;
        wallets.put(wallet);
        usedIds.insert(wallet.id);
    }
}

StoreResult<void> DBUtil::importByData(const nlohmann::ordered_json &document)
{
    const auto file = BackupDocument::readMerge(document);
    if (!file)
        return file.error();
    return write([&](WriteTransaction &txn) {
        QHash<QString, qint64> groupIdByName = mergeGroups(txn, file->groups);
        mergeWallets(txn, *file, groupIdByName);
        recountGroups(txn);
    });
}
