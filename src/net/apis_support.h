#pragma once

#include "net/http_util.h"
#include "net/json_record.h"
#include "net/net_log.h"
#include "net/net_result.h"
#include "net/redaction.h"

#include <QObject>
#include <QPointer>
#include <functional>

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

// The envelope's data unchanged, of one JSON kind.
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

// The callback HttpUtil gets: converts, logs a failure, lets `finish` see
// every outcome (even after the context is gone), then delivers to `done`
// while the context lives.
template<typename T, typename Convert>
NetCallback<Json> deliver(const char *operation, const QObject *context, NetCallback<T> done, Convert conversion,
                          std::function<NetResult<T>(NetResult<T>)> finish = {})
{
    QPointer<const QObject> guard(context);
    const bool hasContext = context != nullptr;
    return [=, done = std::move(done)](NetResult<Json> answer) {
        NetResult<T> result = convert<T>(answer, conversion);
        if (!result.ok())
            logFailure(operation, result.error());
        if (finish)
            result = finish(std::move(result));
        if (done && (!hasContext || guard))
            done(std::move(result));
    };
}

// A GET with the default options: a transport failure toasts
// "service_connection_error", a refusal nothing.
template<typename T, typename Convert>
void fetch(const char *operation, const QString &url, QueryParams params, const QObject *context,
           NetCallback<T> done, Convert conversion)
{
    HttpUtil::get(url, {.params = std::move(params)}, nullptr,
                  deliver<T>(operation, context, std::move(done), conversion));
}

}
