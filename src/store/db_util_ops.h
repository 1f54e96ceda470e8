/*
 * Runs DBUtil's database work as callables handed to read() or write(), which turn a closed store
 * or a thrown exception into an error result. A write body gets a transaction that is committed
 * once the body returns, and its queued notices and callbacks go out only after that. The select,
 * put, update and delete helpers are built on these two. To abandon a write, a body throws;
 * returning normally commits, whatever value it returns.
 */
#pragma once

// The generic operations behind DBUtil's named ones; included only by its
// source files.

#include "store/db_util.h"
#include "store/filter.h"
#include "store/repository.h"
#include "store/sql_session.h"
#include "store/write_transaction.h"

#include <exception>
#include <optional>
#include <type_traits>

inline StoreError storeNotOpen()
{
    return StoreError::database(QStringLiteral("the database is not open"));
}

inline StoreError storeFailure(const std::exception &e)
{
    return StoreError::database(QString::fromUtf8(e.what()));
}

template<typename Body>
auto DBUtil::read(Body &&body)
{
    using R = std::invoke_result_t<Body, SqlSession &>;
    // This comes before any use of m_session, which is dereferenced below.
    if (!m_opened)
        return StoreResult<R>(storeNotOpen());
    try {
        if constexpr (std::is_void_v<R>) {
            body(*m_session);
            return StoreResult<R>();
        } else {
            return StoreResult<R>(body(*m_session));
        }
    } catch (const StoreError &e) {
        // A StoreError passes through whole, so a key such as the group limit's refusal reaches
        // the caller. Other exceptions keep only their text.
        return StoreResult<R>(e);
    } catch (const std::exception &e) {
        return StoreResult<R>(storeFailure(e));
    }
}

template<typename Body>
auto DBUtil::write(Body &&body)
{
    using R = std::invoke_result_t<Body, WriteTransaction &>;
    if (!m_opened)
        return StoreResult<R>(storeNotOpen());
    // The optional lets the transaction be opened inside the try, so a failure to open becomes an
    // error result, yet stay alive for deliver() after it.
    std::optional<WriteTransaction> txn;
    // A void body needs no result, so a bool fills the place. Otherwise the optional spares R a
    // default constructor.
    std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> result{};
    try {
        txn.emplace(*m_session);
        if constexpr (std::is_void_v<R>)
            body(*txn);
        else
            result = body(*txn);
        // A body that throws skips this line, so nothing it wrote is committed.
        txn->commit();
    } catch (const StoreError &e) {
        return StoreResult<R>(e);
    } catch (const std::exception &e) {
        return StoreResult<R>(storeFailure(e));
    }
    // Outside the try: what listeners do is not the write's failure.
    txn->deliver();
    if constexpr (std::is_void_v<R>)
        return StoreResult<R>();
    else
        return StoreResult<R>(std::move(*result));
}

template<typename Body>
bool DBUtil::remove(Body &&body)
{
    // Only success or failure is kept; the error itself is dropped.
    return write(std::forward<Body>(body)).ok();
}

template<typename T>
StoreResult<QList<T>> DBUtil::select(const Filter<T> &filter)
{
    return read([&](SqlSession &session) { return Repository<T>(session).select(filter); });
}

template<typename T>
StoreResult<qint64> DBUtil::putOne(T &record, bool announce)
{
    // The caller's record learns its id only once the row is committed.
    T stored = record;
    auto id = write([&](WriteTransaction &txn) {
        const qint64 id = Repository<T>(txn.session()).put(stored);
        if (announce)
            txn.notice(EnumNoticeEventType::walletSelectRefresh);
        return id;
    });
    // Just the id is copied back.
    if (id)
        record.id = *id;
    return id;
}

template<typename T>
StoreResult<QList<qint64>> DBUtil::putAll(QList<T> &records, bool announce)
{
    QList<T> stored = records;
    auto ids = write([&](WriteTransaction &txn) {
        Repository<T> repository(txn.session());
        QList<qint64> ids;
        ids.reserve(stored.size());
        for (T &record : stored)
            ids << repository.put(record);
        if (announce)
            txn.notice(EnumNoticeEventType::walletSelectRefresh);
        return ids;
    });
    if (ids) {
        // The ids were collected in list order, so ids->at(i) belongs to records[i].
        for (qsizetype i = 0; i < records.size(); ++i)
            records[i].id = ids->at(i);
    }
    return ids;
}

template<typename T>
bool DBUtil::deleteWhere(const Filter<T> &filter)
{
    return remove([&](WriteTransaction &txn) { Repository<T>(txn.session()).remove(filter); });
}

// The one row with this id, when there is exactly one.
template<typename T>
std::optional<T> storedById(WriteTransaction &txn, qint64 id)
{
    QList<T> rows = Repository<T>(txn.session()).select(Filter<T>().equal(&T::id, id));
    if (rows.size() != 1)
        return std::nullopt;
    return std::move(rows.first());
}

template<typename T, typename Change>
StoreResult<void> DBUtil::updateById(qint64 id, Change &&change)
{
    return write([&](WriteTransaction &txn) {
        // A missing row is not an error: the empty transaction commits and the caller gets
        // success.
        if (auto row = storedById<T>(txn, id)) {
            change(*row);
            Repository<T>(txn.session()).put(*row);
        }
    });
}

// For the stores whose callers get no id back.
template<typename T>
StoreResult<void> withoutValue(const StoreResult<T> &result)
{
    if (!result)
        return result.error();
    return {};
}
