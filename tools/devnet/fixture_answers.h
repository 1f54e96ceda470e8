#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

using Json = nlohmann::ordered_json;

// Answers of the endpoints that have no chain state of their own yet (full
// node, oracle, tokens, the DApp directory and device statistics), and of
// any endpoint a test sets, taken from JSON fixtures. A fixture file maps
// endpoint ids (the path, or "module.method" for the node's merged API) to
// answers. An answer is the envelope's data, except for two forms:
//   {"$by": "<query parameter>", "cases": {"<value>": answer, ...}, "default": answer}
//     picks an answer by a query parameter (absent or unlisted: "default",
//     null when there is none); cases may nest;
//   {"$refuse": "<message>"} answers flag false with that message.
// Thread-safe.
class FixtureAnswers
{
public:
    struct Reply
    {
        bool flag = true;
        std::string message = "success";
        Json data;
    };
    // A query parameter's value, nullopt when the request has none.
    using Param = std::function<std::optional<std::string>(const std::string &name)>;

    // Adds (or replaces) the answers of one fixture file's object. Throws
    // std::runtime_error when it is not an object.
    void load(const Json &fixture);
    void set(const std::string &endpoint, Json answer);
    // The endpoint answers from the chain's state again, or not at all.
    void remove(const std::string &endpoint);
    // Drops every answer set since: back to what the fixture files said.
    void reset();
    // The answer for the endpoint, or nullopt when no fixture names it.
    std::optional<Reply> reply(const std::string &endpoint, const Param &param) const;

    // What the DApp directory's submit was sent, oldest first; the last
    // kSubmissionsKept only.
    void recordSubmission(Json submission);
    static constexpr std::size_t kSubmissionsKept = 500;
    Json submissions() const;

private:
    mutable std::mutex m_mutex;
    std::map<std::string, Json> m_answers;
    std::map<std::string, Json> m_loaded;
    Json m_submissions = Json::array();
};
