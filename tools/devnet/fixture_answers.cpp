/*
 * Stores prepared answers by endpoint and resolves them against a request's parameters. Loading
 * fills both the answers in use and a baseline; set and remove touch only the former, so reset can
 * restore the latter. A reply is copied out under the lock and resolved after it.
 */
#include "fixture_answers.h"

#include <stdexcept>

namespace {

// Choices are made at depths 0 to 8, so nine may nest; a tenth is returned unresolved.
constexpr int kMaxDepth = 8;

// The answer after every "$by" choice is made.
Json choose(const Json &answer, const FixtureAnswers::Param &param, int depth = 0)
{
    if (!answer.is_object() || !answer.contains("$by") || depth > kMaxDepth)
        return answer;
    const Json &key = answer["$by"];
    const std::optional<std::string> value = key.is_string() ? param(key.get<std::string>()) : std::nullopt;
    const Json &cases = answer.contains("cases") ? answer["cases"] : Json::object();
    // A parameter that is absent or not listed, a "$by" that is not text and "cases" that are no
    // object all end at the default below.
    if (value && cases.is_object() && cases.contains(*value))
        return choose(cases[*value], param, depth + 1);
    return choose(answer.value("default", Json()), param, depth + 1);
}

}

void FixtureAnswers::load(const Json &fixture)
{
    if (!fixture.is_object())
        throw std::runtime_error("a fixture of answers must be a JSON object");
    std::lock_guard lock(m_mutex);
    // Endpoints of earlier files stay unless this one names them too. An answer set by hand for a
    // named endpoint is replaced as well.
    for (const auto &[endpoint, answer] : fixture.items()) {
        m_answers[endpoint] = answer;
        m_loaded[endpoint] = answer;
    }
}

void FixtureAnswers::reset()
{
    std::lock_guard lock(m_mutex);
    m_answers = m_loaded;
}

void FixtureAnswers::set(const std::string &endpoint, Json answer)
{
    std::lock_guard lock(m_mutex);
    m_answers[endpoint] = std::move(answer);
}

void FixtureAnswers::remove(const std::string &endpoint)
{
    std::lock_guard lock(m_mutex);
    m_answers.erase(endpoint);
}

std::optional<FixtureAnswers::Reply> FixtureAnswers::reply(const std::string &endpoint, const Param &param) const
{
    Json answer;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_answers.find(endpoint);
        if (found == m_answers.end())
            return std::nullopt;
        // The copy lets param, which is the caller's code, run without the lock, and a concurrent
        // set cannot change the answer halfway.
        answer = found->second;
    }
    answer = choose(answer, param);
    if (answer.is_object() && answer.contains("$refuse")) {
        const Json &message = answer["$refuse"];
        // A "$refuse" that is not text still refuses, with an empty message.
        return Reply{false, message.is_string() ? message.get<std::string>() : std::string(), nullptr};
    }
    return Reply{true, "success", std::move(answer)};
}

void FixtureAnswers::recordSubmission(Json submission)
{
    std::lock_guard lock(m_mutex);
    m_submissions.push_back(std::move(submission));
    // The 501st submission pushes out the oldest.
    if (m_submissions.size() > kSubmissionsKept)
        m_submissions.erase(m_submissions.begin());
}

Json FixtureAnswers::submissions() const
{
    std::lock_guard lock(m_mutex);
    return m_submissions;
}
