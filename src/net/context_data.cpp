/*
 * Copies a JSON tree node by node into the wallet core's JsonValue, which text() then encodes as a
 * string.
 */
#include "net/context_data.h"

#include "core/json/json_codec_ex.h"
#include "core/utf8_text.h"

namespace ContextData {

JsonValue fromJson(const Json &json)
{
    switch (json.type()) {
    case Json::value_t::boolean: return JsonValue(json.get<bool>());
    case Json::value_t::number_integer: return JsonValue(json.get<std::int64_t>());
    // Unsigned numbers have their own case because values above the signed 64-bit maximum, such as
    // 18446744073709551615, do not fit the integer case above.
    case Json::value_t::number_unsigned: return JsonValue(json.get<std::uint64_t>());
    case Json::value_t::number_float: return JsonValue(json.get<double>());
    case Json::value_t::string: return JsonValue(Utf8Text::decode(json.get_ref<const std::string &>()));
    case Json::value_t::array: {
        JsonValue::List list;
        list.reserve(json.size());
        for (const Json &element : json)
            list.push_back(fromJson(element));
        return JsonValue(std::move(list));
    }
    case Json::value_t::object: {
        JsonValue::Map map;
        map.reserve(json.size());
        for (const auto &[key, value] : json.items())
            map.emplace_back(Utf8Text::decode(key), fromJson(value));
        return JsonValue(std::move(map));
    }
    // Null lands here, as do the binary and discarded kinds: each becomes a default JsonValue.
    default: return JsonValue();
    }
}

QString text(const Json &json)
{
    return JsonCodecEx::encode(fromJson(json));
}

}
