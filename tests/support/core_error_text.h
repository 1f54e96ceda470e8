#pragma once

#include "core/core_error.h"

#include <QString>

// The message of the CoreError that f throws, or the empty text when it throws none.
template <typename F>
QString coreErrorText(F &&f)
{
    try {
        f();
    } catch (const CoreError &e) {
        return e.message();
    }
    return QString();
}
