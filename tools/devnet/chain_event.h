#pragma once

#include "ledger.h"

#include <cstdint>
#include <string>

// What a transaction on an instance operation asks for, read from its
// context: the event's name, the instance type and the operation's data.
struct ChainEvent
{
    std::string eventType;      // empty when the context is not JSON or names none
    std::string instanceType;
    Json data;                  // null when absent

    static ChainEvent of(const ChainTx &tx);
};

// A node-API method's answer from a book of chain state: its data, or why
// it is refused.
struct BookAnswer
{
    bool ok = true;
    Json data;
    std::string refusal;
};

// Readers of fixture sections: a bad member throws std::runtime_error
// naming it, so a bad fixture changes nothing.
namespace FixtureRead {
std::string text(const Json &object, const char *key, const char *section);
// The text, or the fallback when the member is absent or null.
std::string text(const Json &object, const char *key, const char *section, const std::string &fallback);
std::int64_t whole(const Json &object, const char *key, const char *section);
std::int64_t whole(const Json &object, const char *key, const char *section, std::int64_t fallback);
bool flag(const Json &object, const char *key, const char *section, bool fallback);
// The section's list; an empty list when the fixture has no such section.
const Json &list(const Json &fixture, const char *section);
}

// The explorer's page form (Spring's) of rows [index * size, (index + 1) *
// size) of all, index counted from 0.
Json explorerPage(const std::vector<Json> &all, std::int64_t index, std::int64_t size);
