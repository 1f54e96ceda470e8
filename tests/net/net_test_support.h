#pragma once

#include "app/translator.h"
#include "devnet_process.h"
#include "fakes/recording_notifier.h"
#include "net/http_util.h"
#include "net/net_result.h"

#include <QFuture>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>

// Starts the local chain, points the active network at it and readies the
// client, with English texts.
inline bool startServiceTests(DevnetProcess &devnet, QString *error)
{
    if (!devnet.start(error) || !devnet.applyConfiguration(error))
        return false;
    Translator::instance().install(1);
    HttpUtil::init();
    return true;
}

// The service client's debug log lines (category "corvid.net"), with
// captureNetLog installed as the message handler.
inline QStringList g_netLog;

inline void captureNetLog(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category) == "corvid.net")
        g_netLog << message;
}

// Before each service test: no faults, no recorded requests or log lines,
// the normal time-outs.
inline void resetServiceTest(const DevnetProcess &devnet)
{
    devnet.clearFaults();
    devnet.clearRequests();
    g_netLog.clear();
    HttpUtil::setTimeout(std::chrono::seconds(30));
    HttpUtil::setTotalTimeout(std::chrono::minutes(2));
}

// Runs one asynchronous call and waits for its callback.
template<typename T>
std::optional<NetResult<T>> awaitResult(const std::function<void(NetCallback<T>)> &start, int timeoutMs = 15000)
{
    std::optional<NetResult<T>> result;
    start([&result](NetResult<T> r) { result.emplace(std::move(r)); });
    (void)QTest::qWaitFor([&result] { return result.has_value(); }, timeoutMs);
    return result;
}

// Waits for a service call's future; nothing when it did not finish in time
// or was cancelled.
template<typename T>
std::optional<NetResult<T>> awaitResult(QFuture<NetResult<T>> future, int timeoutMs = 15000)
{
    (void)QTest::qWaitFor([&future] { return future.isFinished(); }, timeoutMs);
    if (!future.isFinished() || future.isCanceled() || future.resultCount() == 0)
        return std::nullopt;
    return future.result();
}

// The toasts the service client shows while it lives.
class ToastRecorder
{
public:
    QStringList texts() const { return m_notifier.toasts; }

private:
    RecordingNotifier m_notifier;
    SharedNotifierScope m_scope{&m_notifier};
};
