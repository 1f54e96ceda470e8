#include "chain_json.h"

#include <unordered_set>
#include <vector>

namespace ChainJson {

namespace {

// Builds the value from the parser's events, each object's members in
// their order. An object's keys are kept in a hash set while it is open, so
// a key named twice is found at once and a large object is built in linear
// time (the ordered map's own insert searches every member).
class Builder : public nlohmann::json_sax<Json>
{
public:
    Json take() { return std::move(m_result); }
    const std::string &refusal() const { return m_refusal; }

    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t &) override { return add(Json(value)); }
    bool string(string_t &value) override { return add(Json(std::move(value))); }
    bool binary(binary_t &) override { return refuse("binary values are not JSON"); }

    bool start_object(std::size_t) override { return open(Json::value_t::object); }
    bool start_array(std::size_t) override { return open(Json::value_t::array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t &name) override
    {
        Open &object = m_open.back();
        if (!object.keys.insert(name).second)
            return refuse("member \"" + name + "\" appears twice in one object");
        object.key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string &, const nlohmann::detail::exception &) override
    {
        return refuse("not JSON at byte " + std::to_string(position));
    }

private:
    // A list or object being read, and for an object its keys so far and
    // the key of the value that comes next.
    struct Open
    {
        Json value;
        std::unordered_set<std::string> keys;
        std::string key;
    };

    bool refuse(std::string why)
    {
        if (m_refusal.empty())
            m_refusal = std::move(why);
        return false;
    }

    bool open(Json::value_t kind)
    {
        if (m_open.size() >= kMaxDepth)
            return refuse("nested more than " + std::to_string(kMaxDepth) + " lists and objects deep");
        m_open.push_back({Json(kind), {}, {}});
        return true;
    }

    bool close()
    {
        Json value = std::move(m_open.back().value);
        m_open.pop_back();
        return add(std::move(value));
    }

    bool add(Json value)
    {
        if (m_open.empty()) {
            m_result = std::move(value);
            return true;
        }
        Open &parent = m_open.back();
        if (parent.value.is_array())
            parent.value.get_ref<Json::array_t &>().push_back(std::move(value));
        else   // straight into the map's vector: the key is known to be new
            parent.value.get_ref<Json::object_t &>().emplace_back(std::move(parent.key), std::move(value));
        return true;
    }

    std::vector<Open> m_open;
    Json m_result;
    std::string m_refusal;
};

}

Json parse(std::string_view text, std::string *why)
{
    Builder builder;
    bool read = false;
    try {
        read = Json::sax_parse(text, &builder);
    } catch (const std::exception &) {
        read = false;
    }
    if (read)
        return builder.take();
    if (why)
        *why = builder.refusal().empty() ? std::string("not JSON") : builder.refusal();
    return Json(Json::value_t::discarded);
}

const Json &member(const Json &object, const char *key)
{
    static const Json absent;
    if (!object.is_object())
        return absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

}
