/*
 * Decodes outside text into a JSON tree and words the JsonTypeError raised when a value does not
 * fit its field. The record templates look each value up with member(), then call missing() or
 * refuse() with its path.
 */
#include "net/json_record.h"

namespace JsonKinds {

const char *kindName(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer";
    case Json::value_t::number_float: return "real";
    case Json::value_t::string: return "text";
    case Json::value_t::array: return "list";
    case Json::value_t::object: return "object";
    default: return "binary";
    }
}

void refuse(const std::string &path, const char *expected, const Json &value)
{
    // The outermost value has an empty path unless its caller names it.
    const std::string where = path.empty() ? std::string("value") : '"' + path + '"';
    throw JsonTypeError("type error: " + where + " must be " + expected + ", got " + kindName(value));
}

void missing(const std::string &path)
{
    throw JsonTypeError("type error: \"" + path + "\" is required");
}

const Json &member(const Json &object, const char *key)
{
    // An absent key yields this shared null, so readers treat absent and null alike; being static,
    // it outlives the returned reference.
    static const Json absent;
    const auto it = object.find(key);
    return it == object.end() ? absent : *it;
}

}

namespace JsonRecord {

Json parse(const std::string &text)
{
    return JsonTree::parse(text);
}

Json parseObject(const std::string &text, const std::string &what)
{
    Json value = parse(text);
    // Must precede the object check: refuse() would report a discarded value as "binary".
    if (value.is_discarded())
        throw JsonTypeError("type error: " + what + " is not JSON");
    if (!value.is_object())
        JsonKinds::refuse(what, "object", value);
    return value;
}

}
