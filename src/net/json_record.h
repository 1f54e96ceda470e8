#pragma once

#include "core/json/json_tree.h"
#include "core/utf8_text.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

// Service JSON as it arrived: member order and 64-bit integers are kept.
using Json = nlohmann::ordered_json;

// The one error a record reader raises: a value of another JSON kind than
// its field's, or a required value that is absent. The whole conversion
// fails; no partial record is returned.
class JsonTypeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace JsonKinds {
// "null", "boolean", "integer", "real", "text", "list" or "object".
const char *kindName(const Json &value);
[[noreturn]] void refuse(const std::string &path, const char *expected, const Json &value);
[[noreturn]] void missing(const std::string &path);
const Json &member(const Json &object, const char *key);
}

// A record type describes its JSON members with a static jsonFields()
// returning a tuple of JsonField, in member order.
template<typename Record, typename T>
struct JsonField
{
    const char *key;
    T Record::*member;
    bool required = false;       // absent or null fails the conversion
    bool omitWhenNull = false;   // absent or null stays null; a null is not written
};

template<typename Record, typename T>
constexpr JsonField<Record, T> field(const char *key, T Record::*member)
{
    return {key, member, false};
}

template<typename Record, typename T>
constexpr JsonField<Record, T> requiredField(const char *key, T Record::*member)
{
    return {key, member, true};
}

// A list or nested record that may be null: absent or null reads as
// null (not as an empty list), and a null leaves its key out of toJson.
template<typename Record, typename T>
constexpr JsonField<Record, std::optional<T>> omittableField(const char *key, std::optional<T> Record::*member)
{
    return {key, member, false, true};
}

template<typename R>
concept JsonRecordType = requires { R::jsonFields(); };

// A record may finish itself after its members are read (a field worked
// out from others) with a member function afterRead().
template<typename R>
concept JsonRecordWithAfterRead = requires(R r) { r.afterRead(); };

// How one field kind is read and written. Every kind refuses values of
// another JSON kind; none converts numbers written as text or the reverse.
template<typename T>
struct JsonKind;

template<>
struct JsonKind<QString>
{
    static QString read(const Json &v, const std::string &path)
    {
        if (!v.is_string())
            JsonKinds::refuse(path, "text", v);
        return Utf8Text::decode(v.get_ref<const std::string &>());
    }
    static Json write(const QString &text) { return text.toStdString(); }
};

template<>
struct JsonKind<qint64>
{
    static qint64 read(const Json &v, const std::string &path)
    {
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
                JsonKinds::refuse(path, "64-bit integer", v);
            return qint64(v.get<std::uint64_t>());
        }
        if (!v.is_number_integer())
            JsonKinds::refuse(path, "integer", v);
        return v.get<std::int64_t>();
    }
    static Json write(qint64 value) { return std::int64_t(value); }
};

// Reals take any JSON number: an integer where a real is expected is no
// error (0 reads as 0.0).
template<>
struct JsonKind<double>
{
    static double read(const Json &v, const std::string &path)
    {
        if (!v.is_number())
            JsonKinds::refuse(path, "number", v);
        return v.get<double>();
    }
    static Json write(double value) { return value; }
};

template<>
struct JsonKind<bool>
{
    static bool read(const Json &v, const std::string &path)
    {
        if (!v.is_boolean())
            JsonKinds::refuse(path, "boolean", v);
        return v.get<bool>();
    }
    static Json write(bool value) { return value; }
};

// "any": whatever arrived, written back unchanged.
template<>
struct JsonKind<Json>
{
    static Json read(const Json &v, const std::string &) { return v; }
    static Json write(const Json &v) { return v; }
};

template<typename T>
struct JsonKind<std::optional<T>>
{
    static std::optional<T> read(const Json &v, const std::string &path)
    {
        if (v.is_null())
            return std::nullopt;
        return JsonKind<T>::read(v, path);
    }
    static Json write(const std::optional<T> &value)
    {
        return value ? JsonKind<T>::write(*value) : Json();
    }
};

// Lists: absent or null reads as the empty list.
template<typename T>
struct JsonKind<QList<T>>
{
    static QList<T> read(const Json &v, const std::string &path)
    {
        QList<T> list;
        if (v.is_null())
            return list;
        if (!v.is_array())
            JsonKinds::refuse(path, "list", v);
        list.reserve(qsizetype(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i)
            list.append(JsonKind<T>::read(v[i], path + '[' + std::to_string(i) + ']'));
        return list;
    }
    static Json write(const QList<T> &list)
    {
        Json array = Json::array();
        for (const T &element : list)
            array.push_back(JsonKind<T>::write(element));
        return array;
    }
};

// A list that may be unknown (never read): reading gives a list, absent or
// null included; writing an unknown list gives the empty list.
template<typename T>
struct JsonKind<std::optional<QList<T>>>
{
    static std::optional<QList<T>> read(const Json &v, const std::string &path)
    {
        return JsonKind<QList<T>>::read(v, path);
    }
    static Json write(const std::optional<QList<T>> &list)
    {
        return JsonKind<QList<T>>::write(list.value_or(QList<T>()));
    }
};

namespace JsonRecord {

template<JsonRecordType R>
R read(const Json &object, const std::string &path = {});
template<JsonRecordType R>
Json write(const R &record);

}

template<JsonRecordType R>
struct JsonKind<R>
{
    static R read(const Json &v, const std::string &path) { return JsonRecord::read<R>(v, path); }
    static Json write(const R &record) { return JsonRecord::write(record); }
};

namespace JsonRecord {

template<JsonRecordType R>
R read(const Json &object, const std::string &path)
{
    if (!object.is_object())
        JsonKinds::refuse(path, "object", object);
    R record;
    std::apply(
        [&](const auto &...fields) {
            (
                [&](const auto &f) {
                    const std::string fieldPath = path.empty() ? std::string(f.key) : path + '.' + f.key;
                    const Json &value = JsonKinds::member(object, f.key);
                    if (f.required && value.is_null())
                        JsonKinds::missing(fieldPath);
                    using T = std::remove_reference_t<decltype(record.*(f.member))>;
                    if (f.omitWhenNull && value.is_null())
                        record.*(f.member) = T();
                    else
                        record.*(f.member) = JsonKind<T>::read(value, fieldPath);
                }(fields),
                ...);
        },
        R::jsonFields());
    if constexpr (JsonRecordWithAfterRead<R>)
        record.afterRead();
    return record;
}

template<JsonRecordType R>
Json write(const R &record)
{
    Json object = Json::object();
    std::apply(
        [&](const auto &...fields) {
            (
                [&](const auto &f) {
                    const auto &value = record.*(f.member);
                    using T = std::remove_cvref_t<decltype(value)>;
                    if constexpr (requires { value.has_value(); }) {
                        if (f.omitWhenNull && !value.has_value())
                            return;
                    }
                    object[f.key] = JsonKind<T>::write(value);
                }(fields),
                ...);
        },
        R::jsonFields());
    return object;
}

// Decodes JSON text from outside (JsonTree::parse): discarded when it is not
// JSON or nests more than kMaxDepth lists and objects.
inline constexpr int kMaxDepth = JsonTree::kMaxDepth;
Json parse(const std::string &text);

// Decodes JSON text that must hold an object; throws JsonTypeError otherwise.
Json parseObject(const std::string &text, const std::string &what);

}
