/*
 * Turns JSON descriptions into faults and holds at most one per endpoint until it is used up or
 * cleared. The result of fromJson goes into the table through set, which replaces an earlier fault
 * of that endpoint, and take hands out a copy for each answer while counting down the stored one.
 * The table's methods share a mutex, so requests on several threads can use it.
 */
#include "faults.h"

#include <algorithm>
#include <cctype>

namespace {
const std::map<std::string, Fault::Kind> &kindsByName()
{
    static const std::map<std::string, Fault::Kind> kinds = {
        {"http500", Fault::Kind::Http500},         {"refuse", Fault::Kind::Refuse},
        {"missingHash", Fault::Kind::MissingHash}, {"wrongKinds", Fault::Kind::WrongKinds},
        {"notJson", Fault::Kind::NotJson},         {"emptyBody", Fault::Kind::EmptyBody},
        {"noFlag", Fault::Kind::NoFlag},           {"flagNotBoolean", Fault::Kind::FlagNotBoolean},
        {"nullData", Fault::Kind::NullData},       {"delay", Fault::Kind::Delay},
        {"message", Fault::Kind::Message},         {"deepNesting", Fault::Kind::DeepNesting},
        {"lostAnswer", Fault::Kind::LostAnswer},   {"decimalComma", Fault::Kind::DecimalComma},
        {"blankBody", Fault::Kind::BlankBody},     {"notFoundAsNull", Fault::Kind::NotFoundAsNull},
        {"unserved", Fault::Kind::Unserved},       {"otherHash", Fault::Kind::OtherHash},
        {"drip", Fault::Kind::Drip},
    };
    return kinds;
}

// The size is tested first, so skipping two characters is valid. Taking each one as unsigned char
// keeps isxdigit defined for bytes above 127.
bool isTransactionHash(const std::string &text)
{
    return text.size() == 66 && text.compare(0, 2, "0x") == 0
           && std::all_of(text.begin() + 2, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}
}

// On failure the result is empty and *error is written, so error must not be null. A member of the
// wrong type, such as text for "delayMs", makes value throw instead.
std::optional<Fault> Fault::fromJson(const Json &json, std::string *error)
{
    const auto kindName = json.value("kind", std::string());
    const auto it = kindsByName().find(kindName);
    if (it == kindsByName().end()) {
        *error = "unknown fault kind \"" + kindName + "\"";
        return std::nullopt;
    }
    Fault fault;
    fault.kind = it->second;
    fault.message = json.value("message", std::string("refused by fault injection"));
    fault.delay = std::chrono::milliseconds(json.value("delayMs", 0));
    // Only a positive count runs down in take; -1 and 0 both last until the fault is replaced or
    // cleared.
    fault.remaining = json.value("times", -1);
    fault.taken = json.value("taken", false);
    const Json hash = json.value("hash", Json());
    if (!hash.is_null() && !(hash.is_string() && isTransactionHash(hash.get<std::string>()))) {
        *error = "\"hash\" must be 0x and 64 hex digits";
        return std::nullopt;
    }
    if (hash.is_string())
        fault.hash = hash.get<std::string>();
    return fault;
}

void FaultTable::set(const std::string &endpoint, const Fault &fault)
{
    std::lock_guard lock(m_mutex);
    m_faults[endpoint] = fault;
}

void FaultTable::clear()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> FaultTable::take(const std::string &endpoint)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_faults.find(endpoint);
    if (it == m_faults.end())
        return std::nullopt;
    // Copied before the countdown, so it outlives the erase. With "times" 2 the first call leaves
    // 1, the second reaches 0 and erases the entry, and the third finds nothing.
    Fault fault = it->second;
    if (it->second.remaining > 0 && --it->second.remaining == 0)
        m_faults.erase(it);
    return fault;
}
