#include "net/json_record.h"

#include <unordered_map>
#include <vector>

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
    const std::string where = path.empty() ? std::string("value") : '"' + path + '"';
    throw JsonTypeError("type error: " + where + " must be " + expected + ", got " + kindName(value));
}

void missing(const std::string &path)
{
    throw JsonTypeError("type error: \"" + path + "\" is required");
}

const Json &member(const Json &object, const char *key)
{
    static const Json absent;
    const auto it = object.find(key);
    return it == object.end() ? absent : *it;
}

}

namespace {

// Builds the tree from the parser's events. nlohmann's own builder looks a
// key up among the members read so far (a linear search in an ordered map),
// which makes an object of n members cost n^2; here each open object keeps
// an index of its keys. As there, a repeated key keeps its first place and
// takes the last value. Past JsonRecord::kMaxDepth nothing more is built,
// so the parse itself stays shallow.
class TreeBuilder : public nlohmann::json_sax<Json>
{
public:
    Json take() { return std::move(m_result); }

    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t &) override { return add(Json(value)); }
    bool string(string_t &value) override { return add(Json(std::move(value))); }
    bool binary(binary_t &) override { return false; }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t &value) override
    {
        m_frames.back().key = std::move(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        return false;
    }

private:
    using Members = Json::object_t::Container;

    struct Frame
    {
        Json value;
        std::unordered_map<std::string, std::size_t> index;
        std::string key;
    };

    bool open(Json container)
    {
        if (m_frames.size() >= std::size_t(JsonRecord::kMaxDepth))
            return false;
        m_frames.push_back(Frame{std::move(container), {}, {}});
        return true;
    }

    bool add(Json value)
    {
        if (m_frames.empty()) {
            m_result = std::move(value);
            return true;
        }
        Frame &frame = m_frames.back();
        if (frame.value.is_array()) {
            frame.value.get_ref<Json::array_t &>().push_back(std::move(value));
            return true;
        }
        // The ordered map's own insert searches; its vector does not.
        Members &members = frame.value.get_ref<Json::object_t &>();
        const auto [at, added] = frame.index.try_emplace(frame.key, members.size());
        if (added)
            members.emplace_back(std::move(frame.key), std::move(value));
        else
            members[at->second].second = std::move(value);
        return true;
    }

    bool close()
    {
        Json value = std::move(m_frames.back().value);
        m_frames.pop_back();
        return add(std::move(value));
    }

    std::vector<Frame> m_frames;
    Json m_result;
};

}

namespace JsonRecord {

Json parse(const std::string &text)
{
    TreeBuilder builder;
    bool ok = false;
    try {
        ok = Json::sax_parse(text, &builder);
    } catch (const std::exception &) {
        ok = false;
    }
    return ok ? builder.take() : Json(Json::value_t::discarded);
}

Json parseObject(const std::string &text, const std::string &what)
{
    Json value = parse(text);
    if (value.is_discarded())
        throw JsonTypeError("type error: " + what + " is not JSON");
    if (!value.is_object())
        JsonKinds::refuse(what, "object", value);
    return value;
}

}
