/*
 * Keeps changes to JSON answers by transaction hash and writes them into a row or record when it
 * is served. A request becomes a Change through fromJson(); forHash() merges it into what the hash
 * already has, while forNext() queues it until settled() gives it to the hashes that come next.
 */
#include "row_overrides.h"

#include <array>
#include <stdexcept>

namespace {

// The members of the node's record that mean what the row's do.
constexpr std::array<const char *, 2> kSharedWithRecord{"eventStatus", "blockHeight"};

void rewrite(Json &object, const RowOverrides::Change &change)
{
    for (const auto &[key, value] : change.set.items())
        object[key] = value;
    for (const std::string &key : change.remove)
        object.erase(key);
}

}

RowOverrides::Change RowOverrides::Change::fromJson(const Json &request)
{
    Change change;
    if (request.contains("set")) {
        if (!request["set"].is_object())
            throw std::runtime_error("\"set\" must be an object of the members to write");
        change.set = request["set"];
    }
    if (request.contains("remove")) {
        const Json &remove = request["remove"];
        if (!remove.is_array())
            throw std::runtime_error("\"remove\" must list the members to leave out");
        for (const Json &key : remove) {
            if (!key.is_string())
                throw std::runtime_error("\"remove\" must list member names");
            // "set" is read before "remove" so that this test sees all its members;
            // applyToRecord() relies on the two never overlapping.
            if (change.set.contains(key.get<std::string>()))
                throw std::runtime_error("member \"" + key.get<std::string>() + "\" cannot be both set and removed");
            change.remove.insert(key.get<std::string>());
        }
    }
    if (change.set.empty() && change.remove.empty())
        throw std::runtime_error("nothing to change: give \"set\" or \"remove\"");
    return change;
}

Json RowOverrides::Change::toJson() const
{
    return {{"set", set}, {"remove", Json(remove)}};
}

void RowOverrides::forHash(const std::string &hash, const Change &change)
{
    Change &known = m_byHash[hash];
    // The later change wins member by member: after "eventStatus" was set, a change that removes
    // it moves the name from "set" to "remove", and members the new change does not name stay as
    // they were.
    for (const auto &[key, value] : change.set.items()) {
        known.set[key] = value;
        known.remove.erase(key);
    }
    for (const std::string &key : change.remove) {
        known.set.erase(key);
        known.remove.insert(key);
    }
}

void RowOverrides::forNext(std::int64_t count, const Change &change)
{
    if (count < 1 || count > maxNext)
        throw std::runtime_error("\"next\" must be a whole number from 1 to " + std::to_string(maxNext));
    m_next.push_back({count, change});
}

void RowOverrides::settled(const std::string &hash)
{
    if (m_next.empty())
        return;
    // Changes are used up in the order they were queued: after forNext(2, A) and forNext(1, B),
    // the first two transactions to settle take A and the third takes B. Each is merged over what
    // its hash already has.
    forHash(hash, m_next.front().change);
    if (--m_next.front().left == 0)
        m_next.pop_front();
}

void RowOverrides::clear()
{
    m_byHash.clear();
    m_next.clear();
}

bool RowOverrides::covers(const Json &row) const
{
    return row.is_object() && row.contains("hash") && row["hash"].is_string()
           && m_byHash.count(row["hash"].get<std::string>()) > 0;
}

void RowOverrides::applyToRow(Json &row) const
{
    // covers() has made sure that "hash" is a string with a change kept for it, so neither get()
    // nor at() can throw here.
    if (covers(row))
        rewrite(row, m_byHash.at(row["hash"].get<std::string>()));
}

void RowOverrides::applyToRecord(Json &record, const std::string &hash) const
{
    const auto found = m_byHash.find(hash);
    if (!record.is_object() || found == m_byHash.end())
        return;
    // "set" and "remove" never name one member together.
    const Change &change = found->second;
    for (const char *key : kSharedWithRecord) {
        // A member the record lacks is not added, even when "set" names it; in a row it would be.
        if (!record.contains(key))
            continue;
        if (change.set.contains(key))
            record[key] = change.set.at(key);
        else if (change.remove.count(key) > 0)
            record.erase(key);
    }
}

Json RowOverrides::state() const
{
    Json byHash = Json::object();
    for (const auto &[hash, change] : m_byHash)
        byHash[hash] = change.toJson();
    Json next = Json::array();
    for (const Waiting &waiting : m_next) {
        Json entry = waiting.change.toJson();
        entry["left"] = waiting.left;
        next.push_back(std::move(entry));
    }
    return {{"byHash", byHash}, {"next", next}};
}
