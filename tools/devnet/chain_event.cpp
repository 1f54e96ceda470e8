/*
 * Reads loosely typed JSON into checked values and builds paged answers. Event reading is lenient
 * and leaves fields empty, while the fixture readers throw on a bad member. Both fixture reader
 * forms share one lookup, in which an absent member and a null one are the same, and the forms
 * with a fallback hand a present member to the strict form.
 */
#include "chain_event.h"

#include "amounts.h"
#include "chain_json.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

ChainEvent ChainEvent::of(const ChainTx &tx)
{
    ChainEvent event;
    // A refused text comes back as a discarded value, which is not an object, so it takes the same
    // early return as a list or a number.
    const Json context = ChainJson::parse(tx.context);
    if (!context.is_object())
        return event;
    const auto text = [&context](const char *key) {
        const auto it = context.find(key);
        return it != context.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    event.eventType = text("eventType");
    event.instanceType = text("instanceType");
    event.data = context.value("data", Json());
    return event;
}

namespace FixtureRead {

namespace {

[[noreturn]] void refuse(const char *section, const char *key, const char *what)
{
    throw std::runtime_error(std::string("fixture: \"") + section + "." + key + "\" must be " + what);
}

const Json *member(const Json &object, const char *key, const char *section)
{
    if (!object.is_object())
        throw std::runtime_error(std::string("fixture: \"") + section + "\" holds objects");
    const auto it = object.find(key);
    // The pointer refers into the caller's object and is valid only while that object lives
    // unchanged.
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

}

std::string text(const Json &object, const char *key, const char *section)
{
    const Json *value = member(object, key, section);
    if (!value || !value->is_string() || value->get<std::string>().empty())
        refuse(section, key, "a text");
    return value->get<std::string>();
}

std::string text(const Json &object, const char *key, const char *section, const std::string &fallback)
{
    // The fallback covers absence only: a present but empty or wrongly typed member still throws.
    return member(object, key, section) ? text(object, key, section) : fallback;
}

std::int64_t whole(const Json &object, const char *key, const char *section)
{
    const Json *value = member(object, key, section);
    const auto number = value ? Amounts::wholeNumber(*value) : std::nullopt;
    // wholeNumber accepts negative numbers, so the lower bound is set here; 7 and "7" both pass,
    // -1 and 1.5 do not.
    if (!number || *number < 0)
        refuse(section, key, "a whole number from 0");
    return *number;
}

std::int64_t whole(const Json &object, const char *key, const char *section, std::int64_t fallback)
{
    return member(object, key, section) ? whole(object, key, section) : fallback;
}

bool flag(const Json &object, const char *key, const char *section, bool fallback)
{
    const Json *value = member(object, key, section);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        refuse(section, key, "true or false");
    return value->get<bool>();
}

const Json &list(const Json &fixture, const char *section)
{
    // Static because the function returns a reference, which must outlive the call.
    static const Json none = Json::array();
    const auto it = fixture.find(section);
    if (it == fixture.end())
        return none;
    if (!it->is_array())
        throw std::runtime_error(std::string("fixture: \"") + section + "\" must be a list");
    return *it;
}

}

Json explorerPage(const std::vector<Json> &all, std::int64_t index, std::int64_t size)
{
    const std::int64_t total = std::int64_t(all.size());
    // Rounds up, so 5 rows in pages of 2 make 3 pages. The size must be above 0, as it divides
    // here and in the clamp below.
    const std::int64_t pages = (total + size - 1) / size;
    // No page so far out that its offset would leave the 64-bit range.
    index = std::clamp<std::int64_t>(index, 0, std::numeric_limits<std::int64_t>::max() / size - 1);
    Json content = Json::array();
    // A page past the end runs no iterations and yields empty content, while its index is still
    // reported as asked for, within the clamp.
    for (std::int64_t i = index * size; i < std::min(total, (index + 1) * size); ++i)
        content.push_back(all[std::size_t(i)]);
    const Json sort = {{"sorted", false}, {"unsorted", true}, {"empty", true}};
    const std::int64_t count = std::int64_t(content.size());
    return {{"content", content},
            {"pageable",
             {{"sort", sort},
              {"pageNumber", index},
              {"pageSize", size},
              {"offset", index * size},
              {"paged", true},
              {"unpaged", false}}},
            {"last", index + 1 >= pages},
            {"totalElements", total},
            {"totalPages", pages},
            {"sort", sort},
            {"numberOfElements", count},
            {"first", index == 0},
            {"size", size},
            {"number", index},
            {"empty", count == 0}};
}
