// Address book, browser history and bookmarks, DApp favourites and recents.

#include "store/db_util.h"

#include "store/db_util_ops.h"

using Address = WalletAddressEntity;
using History = SearchHistoryEntity;
using Favourite = EcologyMyFavEntity;
using Recent = EcologyRecentEntity;

StoreResult<QList<WalletAddressEntity>> DBUtil::findAllWalletAddressEntity()
{
    // An entry with id 0 is left out. The rest come highest id first, so the entry added last
    // leads the list while ids count up.
    return select(Filter<Address>().where(&Address::id, Compare::NotEqual, 0).orderBy(&Address::id, SortOrder::Descending));
}

StoreResult<qint64> DBUtil::putOneWalletAddressEntity(WalletAddressEntity &entry)
{
    return putOne(entry, false);
}

StoreResult<void> DBUtil::updateWalletAddressEntityById(const WalletAddressEntity &entry, qint64 id)
{
    // Three fields are copied, so the stored row keeps its own id and anything else it holds. An
    // id without a row changes nothing and still returns success.
    return updateById<Address>(id, [&](Address &row) {
        row.address = entry.address;
        row.name = entry.name;
        row.des = entry.des;
    });
}

bool DBUtil::deleteWalletAddressById(qint64 id)
{
    return deleteWhere(Filter<Address>().equal(&Address::id, id));
}

StoreResult<QList<SearchHistoryEntity>> DBUtil::getSearchHistoryList()
{
    return select(Filter<History>());
}

StoreResult<QList<SearchHistoryEntity>> DBUtil::querySearchHistoryUrl(const QString &url)
{
    return select(Filter<History>().equal(&History::url, url));
}

StoreResult<void> DBUtil::putSearchHistory(SearchHistoryEntity &entry)
{
    // The new id is dropped from the result but not lost: putOne has by then written it into
    // entry.id.
    return withoutValue(putOne(entry, false));
}

StoreResult<void> DBUtil::updateSearchHistory(const SearchHistoryEntity &entry)
{
    // The whole row is replaced, so the caller must pass a complete entry: a field left blank
    // overwrites the stored value.
    return updateById<History>(entry.id, [&](History &row) { row = entry; });
}

bool DBUtil::deleteSearchHistoryItem(qint64 id)
{
    return deleteWhere(Filter<History>().equal(&History::id, id));
}

bool DBUtil::deleteAllSearchHistory()
{
    // Only rows of positive id go; one stored under another id stays.
    return deleteWhere(Filter<History>().where(&History::id, Compare::Greater, 0));
}

StoreResult<QList<BookMarkEntity>> DBUtil::getBookMarkList()
{
    return select(Filter<BookMarkEntity>());
}

StoreResult<QList<EcologyMyFavEntity>> DBUtil::getAllEcologyDappFavEntity()
{
    return select(Filter<Favourite>());
}

StoreResult<void> DBUtil::putEcologyDappFavEntity(EcologyMyFavEntity &favourite)
{
    return withoutValue(putOne(favourite, false));
}

bool DBUtil::deleteEcologyDappFavByDappId(qint64 dappId)
{
    // The match is on dappId, not the row id, so several favourites of one DApp go together. The
    // result says whether the write went through, not whether a row matched.
    return deleteWhere(Filter<Favourite>().equal(&Favourite::dappId, dappId));
}

StoreResult<QList<EcologyRecentEntity>> DBUtil::getAllEcologyDappRecentEntity()
{
    return select(Filter<Recent>());
}

StoreResult<QList<EcologyRecentEntity>> DBUtil::getEcologyDappRecentEntityById(qint64 dappId)
{
    return select(Filter<Recent>().equal(&Recent::dappId, dappId));
}

StoreResult<void> DBUtil::putEcologyDappRecentEntity(EcologyRecentEntity &recent)
{
    // Nothing here looks for an earlier row of the same dappId; a caller wanting one row per DApp
    // has to check first.
    return withoutValue(putOne(recent, false));
}
