#pragma once

// Key derivation runs on the thread pool (QtConcurrent), never on the UI
// thread: the work receives its inputs by value and hands back one result
// by value.
namespace Background {

// Throws CoreError when called on the application's main (UI) thread;
// derivation entry points call it first.
void requireWorkerThread();

}
