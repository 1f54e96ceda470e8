#include "core/json/json_tree.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Builds the tree from the parser's events. Past its depth limit (at most
// JsonTree::kMaxDepth) the parse stops, so it stays shallow. The value of a
// top-level member the filter refuses is only counted through (its depth still limited), never
// built. Open lists and objects collect their values in frames that are kept
// for the next one at the same depth, so a list of many small objects (the
// rows of a back-up) allocates little more than the values themselves.
class TreeBuilder : public nlohmann::json_sax<Json>
{
public:
    TreeBuilder(const JsonTree::MemberFilter &keep, int maxDepth)
        : m_keep(keep)
        , m_maxDepth(std::size_t(std::clamp(maxDepth, 0, JsonTree::kMaxDepth)))
    {
    }

    Json take() { return std::move(m_result); }

    bool null() override { return add(Json()); }
    bool boolean(bool value) override { return add(Json(value)); }
    bool number_integer(number_integer_t value) override { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t &) override { return add(Json(value)); }
    bool string(string_t &value) override { return m_skipping ? skipScalar() : add(Json(std::move(value))); }
    bool binary(binary_t &) override { return false; }

    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t &value) override
    {
        if (m_skipping)
            return true;
        m_skipping = m_keep && m_depth == 1 && !m_keep(value);
        m_frames[m_depth - 1].key = std::move(value);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        return false;
    }

private:
    // Objects with more members than this find a repeated key through an
    // index of their keys, smaller ones by a search.
    static constexpr std::size_t kIndexFrom = 16;

    struct Frame
    {
        bool isObject = false;
        Json::array_t items;                                // a list's values
        std::vector<std::pair<std::string, Json>> members;  // an object's members
        std::unordered_map<std::string, std::size_t> index; // their keys, in a large object
        std::string key;                                    // of the value being read
    };

    bool skipScalar()
    {
        m_skipping = m_skipDepth > 0;
        return true;
    }

    bool open(bool isObject)
    {
        if (m_depth + m_skipDepth >= m_maxDepth)
            return false;
        if (m_skipping) {
            ++m_skipDepth;
            return true;
        }
        if (m_frames.size() == m_depth)
            m_frames.emplace_back();
        Frame &frame = m_frames[m_depth++];
        frame.isObject = isObject;
        frame.items.clear();
        frame.members.clear();
        frame.index.clear();
        return true;
    }

    bool add(Json value)
    {
        if (m_skipping)
            return skipScalar();
        if (m_depth == 0) {
            m_result = std::move(value);
            return true;
        }
        Frame &frame = m_frames[m_depth - 1];
        if (!frame.isObject) {
            frame.items.push_back(std::move(value));
            return true;
        }
        // As in nlohmann's own reader, a repeated key keeps its first place
        // and takes the last value.
        if (Json *known = memberOf(frame)) {
            *known = std::move(value);
            return true;
        }
        if (!frame.index.empty() || frame.members.size() >= kIndexFrom) {
            if (frame.index.empty()) {
                for (std::size_t i = 0; i < frame.members.size(); ++i)
                    frame.index.emplace(frame.members[i].first, i);
            }
            frame.index.emplace(frame.key, frame.members.size());
        }
        frame.members.emplace_back(std::move(frame.key), std::move(value));
        return true;
    }

    static Json *memberOf(Frame &frame)
    {
        if (!frame.index.empty()) {
            const auto at = frame.index.find(frame.key);
            return at == frame.index.end() ? nullptr : &frame.members[at->second].second;
        }
        for (auto &[key, value] : frame.members) {
            if (key == frame.key)
                return &value;
        }
        return nullptr;
    }

    bool close()
    {
        if (m_skipping) {
            m_skipping = --m_skipDepth > 0;
            return true;
        }
        Frame &frame = m_frames[--m_depth];
        Json value(frame.isObject ? Json::value_t::object : Json::value_t::array);
        if (frame.isObject) {
            // The ordered map's own insert searches its members; its vector does not.
            Json::object_t::Container &members = value.get_ref<Json::object_t &>();
            members.reserve(frame.members.size());
            for (auto &[key, member] : frame.members)
                members.emplace_back(std::move(key), std::move(member));
        } else {
            value.get_ref<Json::array_t &>() = std::move(frame.items);
        }
        return add(std::move(value));
    }

    const JsonTree::MemberFilter &m_keep;
    const std::size_t m_maxDepth;
    std::vector<Frame> m_frames;   // m_depth of them open, the rest kept for reuse
    std::size_t m_depth = 0;
    bool m_skipping = false;       // inside the value of a refused member
    std::size_t m_skipDepth = 0;   // lists and objects open inside it
    Json m_result;
};

}

namespace JsonTree {

Json parse(std::string_view text, const MemberFilter &keep, int maxDepth)
{
    TreeBuilder builder(keep, maxDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text, &builder);
    } catch (const std::exception &) {
        ok = false;
    }
    return ok ? builder.take() : Json(Json::value_t::discarded);
}

}
