#pragma once

#include "core/big_integer.h"

#include <QString>

#include <concepts>
#include <limits>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

class JsonValue;

// A record with a JSON form, such as the data of a transaction context.
// toJsonValue() may throw to say the record cannot be written; the encoder
// then fails with the unsupported-object error.
class JsonEncodable
{
public:
    virtual ~JsonEncodable() = default;
    virtual JsonValue toJsonValue() const = 0;
    // Names the record in encoder errors.
    virtual QString className() const = 0;
};

// One immutable JSON value with the kinds the wallet's wire texts need: 64-bit
// integers and arbitrary-precision integers are kept apart from reals, maps
// keep their members in insertion order, and a record with a JSON form can
// stand in for the value it writes.
class JsonValue
{
public:
    enum class Kind { Null, Bool, Integer, Real, BigInteger, Text, List, Map, Object };

    using List = std::vector<JsonValue>;
    using Member = std::pair<QString, JsonValue>;
    using Map = std::vector<Member>;
    using ObjectPtr = std::shared_ptr<const JsonEncodable>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : m_value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    JsonValue(T value)
    {
        if constexpr (std::unsigned_integral<T> && sizeof(T) >= sizeof(qint64)) {
            if (value > T(std::numeric_limits<qint64>::max())) {
                m_value = *BigInteger::fromString(QString::number(value));
                return;
            }
        }
        m_value = qint64(value);
    }
    JsonValue(double value) : m_value(value) {}
    JsonValue(BigInteger value);
    JsonValue(QString text) : m_value(std::move(text)) {}
    JsonValue(const char *utf8) : m_value(QString::fromUtf8(utf8)) {}
    JsonValue(List list);
    JsonValue(Map map);
    JsonValue(ObjectPtr object);

    Kind kind() const { return Kind(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Typed reads; a value of another kind gives the empty value of the type.
    // toBigInteger() also reads an Integer.
    bool toBool() const;
    qint64 toInteger() const;
    double toReal() const;
    BigInteger toBigInteger() const;
    QString toText() const;
    const List &toList() const;
    const Map &toMap() const;
    const ObjectPtr &toObject() const;

    // The value of a map member, or nullptr when this is no map or has no such key.
    const JsonValue *member(const QString &key) const;

    // Deep equality; objects are equal only when they are the same object.
    friend bool operator==(const JsonValue &a, const JsonValue &b);

private:
    // Alternatives in the order of Kind.
    std::variant<std::monostate, bool, qint64, double, BigInteger, QString,
                 std::shared_ptr<const List>, std::shared_ptr<const Map>, ObjectPtr>
        m_value;
};
