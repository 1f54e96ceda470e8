#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <variant>

// Why a service call failed. `message` is the failure value the screens
// show or pass on: the service's own message for a refusal, the endpoint
// and client text for a transport failure, or the error itself.
struct NetError
{
    enum class Kind {
        Refused,      // the envelope's flag was not true
        Transport,    // no connection, time-out, HTTP status, undecodable body
        Unreadable,   // empty body, envelope or record of the wrong shape
        Unknown,      // a broadcast whose answer was lost: it may have reached the node
    };

    Kind kind = Kind::Unreadable;
    QString message;
    // Transport only: the request went out in full but no answer came back
    // (time-out, dropped connection), so the server may have acted on it.
    bool answerLost = false;
    // Unknown only: the transaction hash the caller can look up.
    QString txHash;
    // The client has shown its own toast for this failure already.
    bool toasted = false;
    // Refused only: the envelope said "flag": false in so many words (a
    // missing or null flag reads as a refusal too, but says less).
    bool flagFalse = false;
};

template<typename T>
class NetResult
{
public:
    NetResult(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    NetResult(NetError error) : m_state(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_state.index() == 0; }
    const T &value() const { return std::get<0>(m_state); }
    T &value() { return std::get<0>(m_state); }
    const NetError &error() const { return std::get<1>(m_state); }

private:
    std::variant<T, NetError> m_state;
};

template<typename T>
using NetCallback = std::function<void(NetResult<T>)>;
