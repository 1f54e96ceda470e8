#pragma once

#include "core/utf8_text.h"
#include "store/record_schema.h"

#include <nlohmann/json.hpp>

#include <QList>

#include <string_view>
#include <unordered_map>

// JSON of stored records: one member per field under the field's name, in
// declaration order. Integers stay exact 64-bit values.
namespace RecordJson {

template<typename T>
nlohmann::ordered_json toJson(const T &record, bool withId = true)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const FieldSpec<T> &field : T::schema().fields) {
        if (!field.inJson || (!withId && qstrcmp(field.name, "id") == 0))
            continue;
        std::visit([&](auto member) {
            using V = std::remove_cvref_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<V, QString>)
                json[field.name] = (record.*member).toStdString();
            else
                json[field.name] = record.*member;
        }, field.member);
    }
    return json;
}

template<typename T>
nlohmann::ordered_json toJsonArray(const QList<T> &records)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const T &record : records)
        array.push_back(toJson(record));
    return array;
}

// Fills a record from a row object. Members the record lacks are ignored and
// absent ones keep the record's default ("id" absent: a new row); a member of
// the wrong type fails with a message naming it, never its value.
template<typename T>
bool fromJson(const nlohmann::ordered_json &row, T &record, QString *error)
{
    if (!row.is_object()) {
        *error = QStringLiteral("a row is not an object");
        return false;
    }
    // Each member of the row finds its field in one look-up (a search of
    // the row for every field costs fields x members per row).
    static const std::unordered_map<std::string_view, const FieldSpec<T> *> fieldByName = [] {
        std::unordered_map<std::string_view, const FieldSpec<T> *> map;
        for (const FieldSpec<T> &field : T::schema().fields)
            if (field.inJson)
                map.emplace(field.name, &field);
        return map;
    }();
    for (const auto &member : row.items()) {
        // A named variable, not a structured binding: lambdas may capture it
        // on every compiler (clang takes bindings only from version 16).
        const nlohmann::ordered_json &value = member.value();
        const auto known = fieldByName.find(member.key());
        if (known == fieldByName.end())
            continue;
        const FieldSpec<T> &field = *known->second;
        bool valid = false;
        std::visit([&](auto member) {
            using V = std::remove_cvref_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<V, QString>) {
                if ((valid = value.is_string()))
                    record.*member = Utf8Text::decode(value.template get_ref<const std::string &>());
            } else if constexpr (std::is_same_v<V, qint64>) {
                valid = value.is_number_integer()
                        && !(value.is_number_unsigned()
                             && value.template get<quint64>() > quint64(std::numeric_limits<qint64>::max()));
                if (valid)
                    record.*member = value.template get<qint64>();
            } else if constexpr (std::is_same_v<V, bool>) {
                if ((valid = value.is_boolean()))
                    record.*member = value.template get<bool>();
            } else {
                if ((valid = value.is_number()))
                    record.*member = value.template get<double>();
            }
        }, field.member);
        if (!valid) {
            *error = QStringLiteral("\"%1\" has the wrong type").arg(QLatin1String(field.name));
            return false;
        }
    }
    return true;
}

} // namespace RecordJson
