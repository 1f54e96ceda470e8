#pragma once

#include "net/http_util.h"
#include "net/json_record.h"
#include "net/net_log.h"
#include "net/net_result.h"
#include "net/redaction.h"

#include <QObject>
#include <QFuture>
#include <QPromise>
#include <functional>
#include <memory>

// How the Apis operations turn an envelope's data into their results and
// deliver them. Shared by the endpoint files of Apis only.
namespace ApisSupport {

// Log lines are English in every locale: a transport failure's value is a
// text for the screens, and the client's own failure line has its detail.
inline void logFailure(const char *operation, const NetError &error)
{
    if (error.kind == NetError::Kind::Transport)
        qCDebug(lcNet).noquote() << operation << "failed: transport failure (see the failure line above)";
    else
        qCDebug(lcNet).noquote() << operation << "failed:" << Redaction::redact(error.message);
}

// Converts the envelope's data, turning a type error into a failure.
template<typename T, typename Convert>
NetResult<T> convert(const NetResult<Json> &result, Convert &&conversion)
{
    if (!result.ok())
        return result.error();
    try {
        return NetResult<T>(conversion(result.value()));
    } catch (const JsonTypeError &error) {
        return NetError{NetError::Kind::Unreadable, QString::fromUtf8(error.what()), false, {}};
    }
}

// The envelope's data unchanged, of one JSON kind: another kind fails here,
// logged with its operation, instead of in the screen that reads it.
template<typename T>
T raw(const Json &data)
{
    return JsonKind<T>::read(data, "data");
}

// A JSON object, or nullopt when the service has nothing (null).
inline std::optional<Json> objectOrNull(const Json &data)
{
    if (data.is_null())
        return std::nullopt;
    if (!data.is_object())
        JsonKinds::refuse("data", "object", data);
    return data;
}

template<typename R>
R record(const Json &data)
{
    return JsonRecord::read<R>(data, "data");
}

// The record, or nullopt when the service has nothing (null).
template<typename R>
std::optional<R> recordOrNull(const Json &data)
{
    if (data.is_null())
        return std::nullopt;
    return record<R>(data);
}

// {"data": data} itself.
inline Json wrappedRaw(const Json &data)
{
    Json object = Json::object();
    object["data"] = data;
    return object;
}

// The record read from {"data": data}: a list answer becomes its list.
template<typename R>
R wrapped(const Json &data)
{
    return JsonRecord::read<R>(wrappedRaw(data));
}

template<typename R>
QList<R> list(const Json &data)
{
    if (!data.is_array())
        JsonKinds::refuse("data", "list", data);
    return JsonKind<QList<R>>::read(data, "data");
}

// The future of one call and the callback HttpUtil completes it with: the
// data is converted, a failure logged, and `finish` sees every outcome
// before the future does. A callback HttpUtil drops cancels the future.
template<typename T>
class Reply
{
public:
    Reply() : m_promise(std::make_shared<QPromise<NetResult<T>>>()) { m_promise->start(); }

    QFuture<NetResult<T>> future() const { return m_promise->future(); }

    template<typename Convert>
    NetCallback<Json> deliver(const char *operation, Convert conversion,
                              std::function<NetResult<T>(NetResult<T>)> finish = {}) const
    {
        return [operation, conversion, finish = std::move(finish), promise = m_promise](NetResult<Json> answer) {
            NetResult<T> result = convert<T>(answer, conversion);
            if (!result.ok())
                logFailure(operation, result.error());
            if (finish)
                result = finish(std::move(result));
            promise->addResult(std::move(result));
            promise->finish();
        };
    }

private:
    std::shared_ptr<QPromise<NetResult<T>>> m_promise;
};

// A GET with the default options: a transport failure toasts
// "service_connection_error" (unless the caller tells the user itself), a
// refusal nothing. `maxAnswerBytes` lowers the client's cap on the answer
// (0: the client's).
template<typename T, typename Convert>
QFuture<NetResult<T>> fetch(const char *operation, const QString &url, QueryParams params, Convert conversion,
                            qint64 maxAnswerBytes = 0, bool showErrorToast = true)
{
    Reply<T> reply;
    HttpUtil::get(url, {.params = std::move(params), .showErrorToast = showErrorToast, .maxAnswerBytes = maxAnswerBytes},
                  nullptr, reply.deliver(operation, conversion));
    return reply.future();
}

}
