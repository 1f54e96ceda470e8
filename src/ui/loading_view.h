#pragma once

#include "core/async.h"
#include "ui/spinner_state.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QTimer>
#include <exception>
#include <functional>
#include <memory>

// The modal spinner that wraps one asynchronous task: it shows a moment
// after wrap() is called, the task starts, and it is dismissed when the task
// ends, whether the task succeeded or failed. One shared instance serves
// every screen; the root view draws it while `showing`. What is shown by
// hand counts nothing: a second show is ignored and one dismiss hides it, so
// of two overlapping wraps the first to end takes the spinner away. The
// screens' holds (PageController::holdLoadingView, followed by the shell)
// count, and neither dismiss() nor a route change takes them down.
class LoadingView : public SpinnerState
{
    Q_OBJECT

public:
    static constexpr int StartDelayMs = 1;

    static LoadingView *singleton();

    Q_INVOKABLE void show();
    Q_INVOKABLE void dismiss();

    // Runs the task under the spinner; the future carries the task's result,
    // or its exception unchanged, after the spinner is gone. A cancelled task
    // cancels it.
    template<typename T>
    QFuture<T> wrap(std::function<QFuture<T>()> task);

    // The same for callback-style work: task gets the continuation to call
    // with its result (success or failure alike). `done` runs after the
    // spinner is gone and never once `context` is destroyed; the task does
    // not start when the context is gone before the delay ends.
    template<typename Result>
    void wrap(const QObject *context, std::function<void(std::function<void(Result)>)> task,
              std::function<void(Result)> done);

private:
    LoadingView() = default;
};

template<typename T>
QFuture<T> LoadingView::wrap(std::function<QFuture<T>()> task)
{
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    QTimer::singleShot(StartDelayMs, this, [this, promise, task = std::move(task)] {
        show();
        QFuture<T> running;
        try {
            running = task();
        } catch (...) {
            dismiss();
            promise->setException(std::current_exception());
            promise->finish();
            return;
        }
        Async::on(this, running)
                .then([this, promise](QFuture<T> finished) {
                    dismiss();
                    try {
                        if constexpr (std::is_void_v<T>)
                            finished.waitForFinished();
                        else
                            promise->addResult(finished.result());
                    } catch (...) {
                        promise->setException(std::current_exception());
                    }
                    promise->finish();
                })
                // A cancelled task skips the step above; the spinner still goes.
                .onCanceled([this, promise] {
                    dismiss();
                    promise->future().cancel();
                    promise->finish();
                });
    });
    return future;
}

template<typename Result>
void LoadingView::wrap(const QObject *context, std::function<void(std::function<void(Result)>)> task,
                       std::function<void(Result)> done)
{
    const bool hasContext = context != nullptr;
    QPointer<const QObject> guard(context);
    QTimer::singleShot(StartDelayMs, this,
                       [this, hasContext, guard, task = std::move(task), done = std::move(done)] {
                           if (hasContext && !guard)
                               return;
                           show();
                           task([this, hasContext, guard, done](Result result) {
                               dismiss();
                               if (done && (!hasContext || guard))
                                   done(std::move(result));
                           });
                       });
}
