// The back-up document: export of eight collections, merge of wallets and groups.

#include "store/db_util.h"

#include "store/backup_document.h"
#include "store/db_util_ops.h"
#include "store/json_stream_writer.h"

#include <QBuffer>
#include <QDateTime>
#include <QHash>
#include <QSet>

#include <limits>

using Wallet = CreateWalletEntity;
using Group = WalletGroupEntity;

// The biometric pair opens only with this machine's protected entry, so it
// never leaves the machine and never arrives from another one.
static void forgetBiometricPair(Wallet &wallet)
{
    wallet.isNoPwd = false;
    wallet.biometricEncrypt.clear();
    wallet.biometricIV.clear();
}

// One member of the document: every row of the collection, in id order,
// each one read, adjusted and written before the next is read.
template<typename T, typename Adjust>
static void writeCollection(JsonStreamWriter &json, SqlSession &session, std::string_view member, Adjust adjust)
{
    json.key(member);
    json.beginArray();
    Repository<T>(session).forEach({}, [&](T &row) {
        adjust(row);
        json.record(row);
    });
    json.endArray();
}

template<typename T>
static void writeCollection(JsonStreamWriter &json, SqlSession &session, std::string_view member)
{
    writeCollection<T>(json, session, member, [](T &) {});
}

StoreResult<void> DBUtil::exportToFile(QIODevice &out)
{
    return read([&](SqlSession &session) {
        JsonStreamWriter json(out);
        json.beginObject();
        writeCollection<Wallet>(json, session, "createWalletData", [](Wallet &wallet) {
            forgetBiometricPair(wallet);
            const auto written = BackupDocument::invertWalletType(wallet.walletType);
            if (!written)
                throw StoreError::database(QStringLiteral("a wallet type does not fit the back-up document"));
            wallet.walletType = *written;
        });
        writeCollection<Group>(json, session, "walletGroupData");
        writeCollection<WalletAddressEntity>(json, session, "walletAddressData");
        writeCollection<InstanceListEntity>(json, session, "instanceListData");
        writeCollection<NodeEntity>(json, session, "nodeEntityData");
        writeCollection<SearchHistoryEntity>(json, session, "searchHistoryData");
        writeCollection<BookMarkEntity>(json, session, "bookMarkData");
        writeCollection<WalletTransRecordEntity>(json, session, "walletTransRecordData");
        json.endObject();
        json.flush();
    });
}

StoreResult<QString> DBUtil::exportToFile()
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (auto written = exportToFile(buffer); !written)
        return written.error();
    return QString::fromUtf8(buffer.data());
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
// A wallet repeated in the file is added once. Returns how many were added.
static int mergeWallets(WriteTransaction &txn, const BackupDocument::Merge &file, QHash<QString, qint64> &groupIdByName)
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
    int added = 0;
    for (Wallet wallet : file.wallets) {
        if (addresses.contains(wallet.walletAddress))
            continue;
        addresses.insert(wallet.walletAddress);
        forgetBiometricPair(wallet);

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
        ++added;
    }
    return added;
}

StoreResult<void> DBUtil::importByData(const nlohmann::ordered_json &document)
{
    const auto file = BackupDocument::readMerge(document);
    if (!file)
        return file.error();
    if (auto merged = mergeWalletsAndGroups(*file, MergeNotice::None); !merged)
        return merged.error();
    return {};
}

StoreResult<int> DBUtil::mergeWalletsAndGroups(const BackupDocument::Merge &file, MergeNotice notice)
{
    return write([&](WriteTransaction &txn) {
        QHash<QString, qint64> groupIdByName = mergeGroups(txn, file.groups);
        const int added = mergeWallets(txn, file, groupIdByName);
        recountGroups(txn);
        if (added > 0 && notice == MergeNotice::WalletsAdded)
            txn.notice(EnumNoticeEventType::walletSelectRefresh);
        return added;
    });
}
