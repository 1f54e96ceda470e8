#pragma once

#include <QFuture>
#include <QPromise>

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

}
