#pragma once

// What the fuzz harnesses share. Each harness defines LLVMFuzzerTestOneInput;
// libFuzzer drives it in a clang build, replay_main.cpp everywhere else.

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

// A broken invariant ends the run, so that libFuzzer keeps the input and a
// replay fails.
#define FUZZ_CHECK(condition)                                                                          \
    do {                                                                                               \
        if (!(condition)) {                                                                            \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                              \
        }                                                                                              \
    } while (false)

namespace Fuzz {

inline QByteArray bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Log lines of the code under test would drown the fuzzer's own output;
// fatal messages still end the run.
inline void quietLogs()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
}

// The application object some Qt services need (SQL drivers); made once.
inline void makeApplication()
{
    static int argc = 1;
    static char name[] = "corvid-fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

}
