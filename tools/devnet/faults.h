#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

using Json = nlohmann::ordered_json;

// A fault injected into one endpoint's answers, for tests of the client's
// failure handling.
struct Fault
{
    enum class Kind {
        Http500,          // HTTP 500 with an envelope body
        Refuse,           // flag false with `message`
        MissingHash,      // the data's "hash" members removed
        OtherHash,        // the data's "hash" members (and a broadcast body's transaction hash) naming another transaction
        WrongKinds,       // every number and boolean in the data written as text
        NotJson,          // a body that is not JSON
        EmptyBody,        // a 200 answer without a body
        BlankBody,        // a 200 answer whose body is blanks and a line end
        NoFlag,           // an envelope with "data" only
        FlagNotBoolean,   // "flag": "true"
        NullData,         // flag true with data null, whatever the answer was
        NotFoundAsNull,   // a refusal answered as flag true with data null ("nothing found"), other answers kept
        Message,          // the normal answer with `message` as its message
        Delay,            // the normal answer after `delay`
        LostAnswer,       // the request is served at once (a broadcast taken), its answer sent after `delay`
        Drip,             // the request is served at once, its answer sent one byte every `delay`
        Unserved,         // the request is never served (a mail lost on its way): HTTP 500 after `delay`
        DeepNesting,      // flag true with data nested 100000 lists deep
        DecimalComma,     // every text of the data holding a decimal point written with a comma ("10,5")
    };

    Kind kind = Kind::Http500;
    std::string message;
    std::string hash;   // the hash OtherHash names; empty: one the chain makes up
    std::chrono::milliseconds delay{0};
    int remaining = -1;   // answers still affected; -1 until cleared
    // The request is served first (a broadcast taken, a counter moved), then
    // the fault answers: a gateway's error after the node acted on it.
    bool taken = false;

    // {"endpoint": ..., "kind": "http500", "message": ..., "delayMs": ..., "times": ..., "taken": false,
    //  "hash": "0x" and 64 hex digits (otherHash)}
    static std::optional<Fault> fromJson(const Json &json, std::string *error);
};

// Faults by endpoint id: the path ("/api/v1/getPrice"), or "module.method"
// for the node's merged API ("tx.getGas").
class FaultTable
{
public:
    void set(const std::string &endpoint, const Fault &fault);
    void clear();
    // The fault for this answer, counting it down.
    std::optional<Fault> take(const std::string &endpoint);

private:
    std::mutex m_mutex;
    std::map<std::string, Fault> m_faults;
};
