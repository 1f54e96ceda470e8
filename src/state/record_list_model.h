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
#include <functional>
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
    // The role's number, -1 when the rows have no such role.
    int role(const QByteArray &name) const { return m_roles.key(name, -1); }
    // What a row shows under a role, by the role's name.
    QVariant shown(int row, const QByteArray &name) const { return data(index(row), role(name)); }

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

// A row as a list shows it: its roles() name what the row shows.
//   static constexpr auto roles() { return std::make_tuple(field("amountText", &Row::amountText), ...); }
template<typename T>
concept ShownRow = requires { T::roles(); };

template<typename T>
constexpr auto fieldsOf()
{
    if constexpr (ShownRow<T>)
        return T::roles();
    else
        return T::jsonFields();
}

// The records' field names in declaration order.
template<typename T>
QList<QByteArray> names()
{
    QList<QByteArray> list;
    if constexpr (StoredRecord<T>) {
        for (const auto &field : T::schema().fields)
            list << QByteArray(field.name);
    } else {
        std::apply([&](const auto &...field) { ((list << QByteArray(field.key)), ...); }, fieldsOf<T>());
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
        }, fieldsOf<T>());
        return result;
    }
}

}

// A list of records for a list view. The controller keeps the records (what
// it acts on); the view reads roles. A list that a page shows makes each
// record into a row of what it shows (a struct with roles(), made by a look
// function: texts already formatted, flags named for what they show); a
// list without a look has one role per field of the record (store records
// by their schema, service records by their JSON fields), secrets left out.
// Changes are told to the view as inserts, removals and changed rows; only
// setRecords resets.
//
//   RecordListModel<GetTxListContent> m_transfers{[this](const GetTxListContent &r) { return TransferRow::of(r, ...); }, this};
//   RecordListModel<CreateWalletEntity> m_wallets;   // delegate: model.name, model.walletAddress
template<typename T>
class RecordListModel : public RecordListModelBase
{
public:
    explicit RecordListModel(QObject *parent = nullptr)
        : RecordListModelBase(parent)
    {
        useRolesOf<T>([](const T &record, int field) { return RecordRoles::value(record, field); });
    }

    // The roles are those of the row `look` makes of a record; it runs each
    // time a view reads a row, so it may read state besides the record
    // (call relook() when that state changes).
    template<typename Look>
        requires std::is_invocable_v<const Look &, const T &>
    explicit RecordListModel(Look look, QObject *parent = nullptr)
        : RecordListModelBase(parent)
    {
        using Row = std::decay_t<std::invoke_result_t<const Look &, const T &>>;
        useRolesOf<Row>([look = std::move(look)](const T &record, int field) {
            return RecordRoles::value(look(record), field);
        });
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const int field = role - Qt::UserRole;
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) || field < 0
            || field >= m_fieldOfRole.size())
            return {};
        return m_value(m_rows.at(index.row()), m_fieldOfRole.at(field));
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

    // What the rows show changed without their records (balances hidden,
    // the wallet's values now unknown): every row tells its view.
    void relook()
    {
        if (!m_rows.isEmpty())
            emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    }

private:
    template<typename Row>
    void useRolesOf(std::function<QVariant(const T &, int)> value)
    {
        const QList<QByteArray> all = RecordRoles::names<Row>();
        QList<QByteArray> shown;
        for (int i = 0; i < all.size(); ++i) {
            if (!isSecretField(all.at(i))) {
                shown << all.at(i);
                m_fieldOfRole << i;
            }
        }
        setRoleNames(shown);
        m_value = std::move(value);
    }

    QList<T> m_rows;
    QList<int> m_fieldOfRole;   // role - Qt::UserRole -> field index
    std::function<QVariant(const T &, int)> m_value;
};
