// Wallets and wallet groups.

#include "store/db_util.h"

#include "store/db_util_ops.h"
#include "store/group_limit.h"

using Wallet = CreateWalletEntity;
using Group = WalletGroupEntity;

static Filter<Wallet> newestFirst()
{
    return Filter<Wallet>().orderBy(&Wallet::addTime, SortOrder::Descending);
}

// "Every group": the rows of positive id (a row put with another id is left).
static Filter<Group> everyGroup()
{
    return Filter<Group>().where(&Group::id, Compare::Greater, 0);
}

StoreResult<QList<CreateWalletEntity>> DBUtil::getCreateWalletSelected()
{
    return select(Filter<Wallet>().equal(&Wallet::isSelect, true));
}

StoreResult<bool> DBUtil::hasCreateWallet()
{
    return read([](SqlSession &session) { return Repository<Wallet>(session).exists(); });
}

StoreResult<QList<CreateWalletEntity>> DBUtil::findAllCreateWalletEntity()
{
    return select(newestFirst());
}

StoreResult<QList<CreateWalletEntity>> DBUtil::getCreateWalletById(qint64 id)
{
    return select(Filter<Wallet>().equal(&Wallet::id, id));
}

StoreResult<QList<CreateWalletEntity>> DBUtil::getCreateWalletByAddress(const QString &address)
{
    return select(newestFirst().equal(&Wallet::walletAddress, address));
}

StoreResult<QList<CreateWalletEntity>> DBUtil::getCreateWalletByGroupId(qint64 groupId)
{
    return select(newestFirst().equal(&Wallet::groupId, groupId));
}

StoreResult<QList<CreateWalletEntity>> DBUtil::getCreateWalletByGroupName(const QString &groupName)
{
    return select(newestFirst().equal(&Wallet::groupName, groupName));
}

StoreResult<QList<CreateWalletEntity>> DBUtil::getCreateWalletUnBackUp()
{
    return select(newestFirst().equal(&Wallet::isBackUp, false));
}

StoreResult<QList<CreateWalletEntity>> DBUtil::findAllNoObserveCreateWalletEntity()
{
    return select(Filter<Wallet>().equal(&Wallet::walletType, 1));
}

StoreResult<qint64> DBUtil::putOneCreateWalletEntity(CreateWalletEntity &wallet)
{
    // The announce flag makes a committed put send the walletSelectRefresh notice.
    return putOne(wallet, true);
}

StoreResult<QList<qint64>> DBUtil::batchPutAllWalletEntity(QList<CreateWalletEntity> &wallets)
{
    return putAll(wallets, true);
}

bool DBUtil::deleteWalletById(qint64 id)
{
    // Only the row is removed: the selection, the group counts and the notice are left alone.
    // deleteWalletAndSelectNext takes care of those.
    return deleteWhere(Filter<Wallet>().equal(&Wallet::id, id));
}

StoreResult<std::optional<CreateWalletEntity>> DBUtil::deleteWalletAndSelectNext(qint64 id)
{
    return write([&](WriteTransaction &txn) -> std::optional<Wallet> {
        Repository<Wallet> wallets(txn.session());
        // The removal comes before the list is read, so the deleted wallet cannot be chosen as the
        // next one. With wallets 3, 5 and 8, deleting 8 selects 5, and deleting 3 selects 8, even
        // if 5 was selected before.
        wallets.remove(Filter<Wallet>().equal(&Wallet::id, id));
        txn.notice(EnumNoticeEventType::walletSelectRefresh);
        const QList<Wallet> highestFirst =
                wallets.select(Filter<Wallet>().orderBy(&Wallet::id, SortOrder::Descending));
        // With the last wallet gone the groups of positive id go too, and the empty optional tells
        // the caller that nothing is left to select.
        if (highestFirst.isEmpty()) {
            Repository<Group>(txn.session()).remove(everyGroup());
            return std::nullopt;
        }
        // Clearing has to come first; the other way round it would wipe the new mark.
        clearSelection(txn);
        markSelected(txn, highestFirst.first().id);
        recountGroups(txn);
        // The list was read before the mark was written, so its flag is out of date and is set by
        // hand on the returned copy.
        Wallet next = highestFirst.first();
        next.isSelect = true;
        return next;
    });
}

void DBUtil::clearSelection(WriteTransaction &txn)
{
    Repository<Wallet> wallets(txn.session());
    // Every wallet is written back, selected or not. The notice is asked for inside the loop, so
    // an empty table sends none.
    for (Wallet &wallet : wallets.select()) {
        wallet.isSelect = false;
        wallets.put(wallet);
        txn.notice(EnumNoticeEventType::walletSelectRefresh);
    }
}

void DBUtil::markSelected(WriteTransaction &txn, qint64 id)
{
    auto wallet = storedById<Wallet>(txn, id);
    // An unknown id ends here without an error, a signal or a notice. After clearSelection in the
    // same write, that leaves no wallet selected.
    if (!wallet)
        return;
    wallet->isSelect = true;
    Repository<Wallet>(txn.session()).put(*wallet);
    // The id is captured by value because the callback runs after the commit, when this call has
    // long returned.
    txn.afterCommit([this, id] { emit selectedWalletIdChanged(id); });
    txn.notice(EnumNoticeEventType::walletSelectRefresh);
}

StoreResult<void> DBUtil::batchUpdateIsSelected()
{
    return write([&](WriteTransaction &txn) { clearSelection(txn); });
}

StoreResult<void> DBUtil::updateIsSelectedById(qint64 id)
{
    // Other wallets keep their flag, so this alone can leave two selected. selectWalletById clears
    // and marks in one transaction.
    return write([&](WriteTransaction &txn) { markSelected(txn, id); });
}

StoreResult<void> DBUtil::selectWalletById(qint64 id)
{
    return write([&](WriteTransaction &txn) {
        clearSelection(txn);
        markSelected(txn, id);
    });
}

StoreResult<std::optional<CreateWalletEntity>> DBUtil::markBackedUpAndSelect(qint64 id)
{
    return write([&](WriteTransaction &txn) -> std::optional<Wallet> {
        // The wallet is looked up before anything is cleared, so an unknown id leaves the present
        // selection untouched, unlike in selectWalletById.
        auto wallet = storedById<Wallet>(txn, id);
        if (!wallet)
            return std::nullopt;
        clearSelection(txn);
        wallet->isBackUp = true;
        wallet->isSelect = true;
        // This put must follow clearSelection, which writes false to this wallet's row too. The
        // refresh notice has already been asked for there, as at least this one row exists.
        Repository<Wallet>(txn.session()).put(*wallet);
        txn.afterCommit([this, id] { emit selectedWalletIdChanged(id); });
        return wallet;
    });
}

StoreResult<void> DBUtil::updateWalletNameById(qint64 id, const QString &name)
{
    return updateById<Wallet>(id, [&](Wallet &wallet) { wallet.name = name; });
}

StoreResult<void> DBUtil::updateWalletKeysById(qint64 id, const QString &publicKey, const QString &appAddress,
                                               const QString &minerAddress)
{
    return updateById<Wallet>(id, [&](Wallet &wallet) {
        wallet.publicKey = publicKey;
        wallet.appAddress = appAddress;
        wallet.minerAddress = minerAddress;
    });
}

bool DBUtil::updateWalletNoPwdById(const BiometricEntity &pair, qint64 id, bool isNoPwd)
{
    // The flag and the pair are always written together, and a missing half is stored as empty
    // text, so no piece of an earlier pair survives. True also comes back when no wallet has the
    // id.
    return updateById<Wallet>(id, [&](Wallet &wallet) {
        wallet.isNoPwd = isNoPwd;
        wallet.biometricEncrypt = pair.biometricEncrypt.value_or(QString());
        wallet.biometricIV = pair.biometricIV.value_or(QString());
    }).ok();
}

void DBUtil::recountGroups(WriteTransaction &txn)
{
    Repository<Group> groups(txn.session());
    Repository<Wallet> wallets(txn.session());
    // Counts are taken afresh from the wallets' groupId and never adjusted by one. Callers must
    // therefore have written their wallet changes in this transaction before calling.
    for (Group &group : groups.select()) {
        const qint64 count = wallets.count(Filter<Wallet>().equal(&Wallet::groupId, group.id));
        if (group.walletCount == count)
            continue;
        // Only a group this write has grown is refused: one already past the
        // limit (an older store) may still shrink.
        if (count > GroupLimit::MaxWallets && count > group.walletCount)
            throw StoreError{QString::fromLatin1(GroupLimit::RefusalKey),
                             QStringLiteral("group %1 would hold %2 wallets").arg(group.id).arg(count)};
        // A group over the limit that shrinks also gets here. Were the limit 10, a group going
        // from 12 to 11 would be stored, while one going from 10 to 11 has thrown above, and the
        // caller's whole write is given up.
        group.walletCount = count;
        groups.put(group);
    }
}

StoreResult<bool> DBUtil::addWalletInGroup(CreateWalletEntity &wallet, const QString &groupName, bool select,
                                            const QString &addTime)
{
    CreateWalletEntity stored = wallet;
    auto added = write([&](WriteTransaction &txn) {
        Repository<Wallet> wallets(txn.session());
        // A known address is an answer, not a failure: the result is a successful false and
        // nothing is written.
        if (wallets.count(Filter<Wallet>().equal(&Wallet::walletAddress, stored.walletAddress)) > 0)
            return false;
        Repository<Group> groups(txn.session());
        QList<Group> named = groups.select(Filter<Group>().equal(&Group::groupName, groupName));
        Group group = named.isEmpty() ? Group{} : named.first();
        if (named.isEmpty()) {
            group.groupName = groupName;
            group.addTime = addTime;
            group.isDefault = true;
            // The group is put before the wallet because put fills in group.id, which the wallet
            // needs just below.
            groups.put(group);
        }
        stored.groupId = group.id;
        stored.groupName = group.groupName;
        // The caller's own flag is overridden; only the select argument decides whether the new
        // wallet becomes the selected one.
        stored.isSelect = false;
        wallets.put(stored);
        // If this wallet takes the group past its limit, the recount throws, and the wallet and
        // any group just made are not committed either.
        recountGroups(txn);
        if (select) {
            clearSelection(txn);
            markSelected(txn, stored.id);
            // markSelected changes a row it reads itself, so this copy has to be brought into line
            // before it goes back to the caller.
            stored.isSelect = true;
        }
        txn.notice(EnumNoticeEventType::walletSelectRefresh);
        return true;
    });
    // Both tests are needed: the first is for a failed write, the second for an address already
    // stored. In either case the caller's wallet stays unchanged.
    if (added && *added)
        wallet = stored;
    return added;
}

StoreResult<void> DBUtil::updateGroupNameByWalletId(qint64 walletId, qint64 groupId, const QString &groupName)
{
    return write([&](WriteTransaction &txn) {
        if (auto wallet = storedById<Wallet>(txn, walletId)) {
            // Name and id are stored as given, so the caller must pass the two that belong to the
            // same group.
            wallet->groupName = groupName;
            wallet->groupId = groupId;
            Repository<Wallet>(txn.session()).put(*wallet);
            txn.notice(EnumNoticeEventType::walletSelectRefresh);
        }
        // The recount goes over all groups, so the one the wallet left shrinks and the one it
        // joined grows. If the new group is full, this throws and the move is not stored.
        recountGroups(txn);
    });
}

StoreResult<QList<WalletGroupEntity>> DBUtil::findAllWalletGroupEntity()
{
    return select(Filter<Group>());
}

StoreResult<QList<WalletGroupEntity>> DBUtil::getGroupExitByName(const QString &groupName)
{
    return select(Filter<Group>().equal(&Group::groupName, groupName));
}

StoreResult<qint64> DBUtil::putOneWalletGroupEntity(WalletGroupEntity &group)
{
    return putOne(group, false);
}

StoreResult<QList<qint64>> DBUtil::batchPutAllWalletGroupEntity(QList<WalletGroupEntity> &groups)
{
    return putAll(groups, false);
}

bool DBUtil::deleteGroupById(qint64 id)
{
    // Only the group row goes; wallets keep their groupId and groupName.
    return deleteWhere(Filter<Group>().equal(&Group::id, id));
}

bool DBUtil::deleteGroupAll()
{
    return deleteWhere(everyGroup());
}

StoreResult<void> DBUtil::updateGroupNameById(qint64 id, const QString &groupName)
{
    return write([&](WriteTransaction &txn) {
        if (auto group = storedById<Group>(txn, id)) {
            group->groupName = groupName;
            Repository<Group>(txn.session()).put(*group);
        }
        // The wallets' copies follow even when the group row is gone.
        Repository<Wallet> wallets(txn.session());
        // Wallets are found by group id, not by the old name, so copies that had drifted apart are
        // also set right. Sharing the transaction keeps the group and its wallets from being
        // stored with different names.
        for (Wallet &wallet : wallets.select(Filter<Wallet>().equal(&Wallet::groupId, id))) {
            wallet.groupName = groupName;
            wallets.put(wallet);
        }
    });
}

StoreResult<void> DBUtil::updateGroupWalletCountById(qint64 id)
{
    return write([&](WriteTransaction &txn) {
        // One group's count is stored here without the limit check of recountGroups. If the group
        // does not exist, the count is dropped and the call still succeeds.
        const qint64 count = Repository<Wallet>(txn.session()).count(Filter<Wallet>().equal(&Wallet::groupId, id));
        if (auto group = storedById<Group>(txn, id)) {
            group->walletCount = count;
            Repository<Group>(txn.session()).put(*group);
        }
    });
}
