#pragma once

#include "net/json_record.h"
#include "store/record_schema.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>
#include <QVariant>
#include <optional>
#include <tuple>
#include <type_traits>

// The non-template part of RecordListModel: the count and the role names.
class RecordListModelBase : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override { return m_roles; }
    // The role's number, -1 when the records have no such field.
    int role(const QByteArray &name) const { return m_roles.key(name, -1); }

    // Fields never offered to a view: a delegate would copy them into the
    // JavaScript heap.
    static bool isSecretField(const QByteArray &name);

signals:
    void countChanged();

protected:
    void setRoleNames(const QList<QByteArray> &names);

private:
    QHash<int, QByteArray> m_roles;
};

namespace RecordRoles {

template<typename V>
QVariant toVariant(const V &value)
{
    if constexpr (std::is_same_v<V, QString> || std::is_same_v<V, qint64> || std::is_same_v<V, double>
                  || std::is_same_v<V, bool>) {
        return QVariant::fromValue(value);
    } else if constexpr (requires { value.has_value(); *value; }) {
        return value ? toVariant(*value) : QVariant();
    } else {
        // Lists and nested records reach the view as plain JavaScript values.
        const Json json = JsonKind<V>::write(value);
        return QJsonDocument::fromJson(QByteArray::fromStdString("[" + json.dump() + "]")).array().at(0).toVariant();
    }
}

template<typename T>
concept StoredRecord = requires { T::schema(); };

// The records' field names in declaration order.
template<typename T>
QList<QByteArray> names()
{
    QList<QByteArray> list;
    if constexpr (StoredRecord<T>) {
        for (const auto &field : T::schema().fields)
            list << QByteArray(field.name);
    } else {
        std::apply([&](const auto &...field) { ((list << QByteArray(field.key)), ...); }, T::jsonFields());
    }
    return list;
}

// The value of the field at `index` of names<T>().
template<typename T>
QVariant value(const T &record, int index)
{
    if constexpr (StoredRecord<T>) {
        const auto &field = T::schema().fields.at(std::size_t(index));
        return std::visit([&](auto member) { return toVariant(record.*member); }, field.member);
    } else {
        QVariant result;
        int i = 0;
        std::apply([&](const auto &...field) {
            ((i++ == index ? void(result = toVariant(record.*(field.member))) : void()), ...);
        }, T::jsonFields());
        return result;
    }
}

}

// A list of records for a list view: one role per field of the record
// (store records by their schema, service records by their JSON fields),
// named as the field, secrets left out. Changes are told to the view as
// inserts, removals and changed rows; only setRecords resets.
//
//   RecordListModel<CreateWalletEntity> m_wallets;   // delegate: model.name, model.walletAddress
template<typename T>
class RecordListModel : public RecordListModelBase
{
public:
    explicit RecordListModel(QObject *parent = nullptr)
        : RecordListModelBase(parent)
    {
        const QList<QByteArray> all = RecordRoles::names<T>();
        QList<QByteArray> shown;
        for (int i = 0; i < all.size(); ++i) {
            if (!isSecretField(all.at(i))) {
                shown << all.at(i);
                m_fieldOfRole << i;
            }
        }
        setRoleNames(shown);
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int field = role - Qt::UserRole;
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || field < 0
            || field >= m_fieldOfRole.size())
            return {};
        return RecordRoles::value(m_rows.at(index.row()), m_fieldOfRole.at(field));
    }

    const QList<T> &records() const { return m_rows; }
    const T &at(int row) const { return m_rows.at(row); }

    void setRecords(const QList<T> &rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        emit countChanged();
    }

    void insert(int row, const T &record)
    {
        row = qBound(0, row, int(m_rows.size()));
        beginInsertRows({}, row, row);
        m_rows.insert(row, record);
        endInsertRows();
        emit countChanged();
    }
    void append(const T &record) { insert(int(m_rows.size()), record); }
    // Appends a page of rows (a list that loads more at its end).
    void append(const QList<T> &rows)
    {
        if (rows.isEmpty())
            return;
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
        m_rows.append(rows);
        endInsertRows();
        emit countChanged();
    }

    void remove(int row)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }

    void replace(int row, const T &record)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        m_rows[row] = record;
        emit dataChanged(index(row), index(row));
    }

private:
    QList<T> m_rows;
    QList<int> m_fieldOfRole;   // role - Qt::UserRole -> field index
};
