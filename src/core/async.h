#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <QPromise>
#include <QThread>

namespace Async {

// A future that is already cancelled: returned from a continuation, it ends
// the chain there (the later .then steps do not run; their captures, a busy
// hold among them, are released).
template<typename T>
QFuture<T> cancelled()
{
    QPromise<T> promise;
    promise.start();
    promise.future().cancel();
    promise.finish();
    return promise.future();
}

namespace Detail {

// Where continuations hop to the UI thread. Never destroyed: Qt 6.4 asserts
// (debug builds) when the context of a pending continuation is gone, and this
// one may be asked for while the application object itself is going.
inline QObject *uiAnchor()
{
    static QObject *const anchor = new QObject;
    return anchor;
}


// What a failure handler takes: its one argument's type, AnyFailure when it
// takes none (it handles every failure).
struct AnyFailure
{
};
template<typename Function>
struct HandlerArgument : HandlerArgument<decltype(&Function::operator())>
{
};
template<typename Class, typename Result>
struct HandlerArgument<Result (Class::*)() const>
{
    using type = AnyFailure;
};
template<typename Class, typename Result>
struct HandlerArgument<Result (Class::*)()>
{
    using type = AnyFailure;
};
template<typename Class, typename Result, typename Argument>
struct HandlerArgument<Result (Class::*)(Argument) const>
{
    using type = std::decay_t<Argument>;
};
template<typename Class, typename Result, typename Argument>
struct HandlerArgument<Result (Class::*)(Argument)>
{
    using type = std::decay_t<Argument>;
};

}

// A chain of continuations tied to a context on the UI thread, used as
// QFuture's: `Async::on(this, future).then(...).unwrap().onFailed(...)`.
// Each step runs on the UI thread while the context lives; once it is gone
// the rest of the chain is cancelled (nothing runs, captures are released).
// Unlike QFuture::then(context, ...) in Qt 6.4, a context destroyed before
// its continuation ran is no failed assertion in a debug build.
template<typename T>
class Chain
{
public:
    Chain(QPointer<QObject> context, QFuture<T> future)
        : m_context(std::move(context))
        , m_future(std::move(future))
    {
    }

    template<typename Function>
    auto then(Function &&step) const
    {
        return chain(settled().then(QtFuture::Launch::Sync, std::forward<Function>(step)));
    }

    // The handler takes the exception type it handles, or nothing for any;
    // other failures go on down the chain. Unlike Qt 6.4's onFailed, a
    // cancelled chain stays cancelled (there it reads a result that is not
    // there).
    template<typename Function>
    Chain<T> onFailed(Function handler) const
    {
        auto handle = [handler = std::move(handler)](QFuture<T> ended) mutable -> T {
            using Handled = typename Detail::HandlerArgument<Function>::type;
            try {
                if constexpr (std::is_void_v<T>)
                    return ended.waitForFinished();
                else
                    return ended.result();
            } catch (...) {
                if constexpr (std::is_same_v<Handled, Detail::AnyFailure>) {
                    return handler();
                } else {
                    try {
                        throw;
                    } catch (const Handled &error) {
                        return handler(error);
                    }
                }
            }
        };
        return chain(settled().then(QtFuture::Launch::Sync, std::move(handle)));
    }

    // The handler runs when the chain was cancelled up to here (a step gave
    // Async::cancelled, the work was cancelled), on the UI thread and only
    // while the context lives; a result or failure passes it by. Its result
    // (none for a void chain) goes on down the chain.
    template<typename Function>
    Chain<T> onCanceled(Function handler) const
    {
        QFuture<T> future = m_future;
        // A step that takes the whole future sees results and failures, not a
        // cancellation: that skips to the handler below.
        auto passed = future.then(Detail::uiAnchor(), [](const QFuture<T> &ended) { return ended; });
        auto handled = passed.onCanceled(
                Detail::uiAnchor(), [context = m_context, handler = std::move(handler)]() mutable -> QFuture<T> {
                    if (!context)
                        return cancelled<T>();
                    if constexpr (std::is_void_v<T>) {
                        handler();
                        return QtFuture::makeReadyFuture();
                    } else {
                        return QtFuture::makeReadyFuture(handler());
                    }
                });
        return chain(handled.unwrap());
    }

    auto unwrap() const
    {
        QFuture<T> future = m_future;
        return chain(future.unwrap());
    }

    QFuture<T> future() const { return m_future; }

private:
    template<typename U>
    Chain<U> chain(QFuture<U> future) const
    {
        return Chain<U>(m_context, std::move(future));
    }

    // The future once it has ended, seen on the UI thread, or cancelled when
    // the context is gone by then. The step attached to it runs in the same
    // call, so the context cannot go in between.
    QFuture<T> settled() const
    {
        QFuture<T> future = m_future;
        return future
                .then(Detail::uiAnchor(),
                      [context = m_context](const QFuture<T> &ended) { return context ? ended : cancelled<T>(); })
                .unwrap();
    }

    QPointer<QObject> m_context;
    QFuture<T> m_future;
};

template<typename T>
Chain<T> on(QObject *context, QFuture<T> future)
{
    Q_ASSERT(context && QCoreApplication::instance() && QThread::currentThread() == context->thread()
             && context->thread() == QCoreApplication::instance()->thread());
    Detail::uiAnchor(); // made on the UI thread
    return Chain<T>(context, std::move(future));
}

}
