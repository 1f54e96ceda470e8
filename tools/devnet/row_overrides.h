#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

using Json = nlohmann::ordered_json;

// Changes to the explorer's rows of chosen transactions (and to the
// members "eventStatus" and "blockHeight" of the node's records of them),
// so that tests meet every answer an explorer may give for a settled
// transaction: an event status other than 1 or none at all, a row without
// a block height, a status other than 0 and 1. They change answers only:
// the chain's own state (balances, full-node records) is as the
// transaction settled. Not locked: the ledger's lock guards it.
class RowOverrides
{
public:
    // Members written as given (any JSON value) and members left out.
    struct Change
    {
        Json set = Json::object();
        std::set<std::string> remove;
        // The members of "set" and "remove" of a request; throws
        // std::runtime_error when they are malformed, empty or overlap.
        static Change fromJson(const Json &request);
        Json toJson() const;
    };

    // Changes the rows of the hash from now on, over any earlier change of it.
    void forHash(const std::string &hash, const Change &change);
    // Changes the rows of the next `count` transactions that settle.
    void forNext(std::int64_t count, const Change &change);
    static constexpr std::int64_t maxNext = 10000;
    // A transaction has settled: the oldest change waiting for the next ones takes it.
    void settled(const std::string &hash);
    void clear();

    // Whether the explorer's row is changed (a change is kept for its "hash").
    bool covers(const Json &row) const;
    // The explorer's row as changed for its "hash".
    void applyToRow(Json &row) const;
    // The node's record of the hash as changed, in the members it shares with the row.
    void applyToRecord(Json &record, const std::string &hash) const;

    // {"byHash": {hash: {"set", "remove"}}, "next": [{"left", "set", "remove"}]}
    Json state() const;

private:
    struct Waiting
    {
        std::int64_t left = 0;
        Change change;
    };

    std::map<std::string, Change> m_byHash;
    std::deque<Waiting> m_next;
};
