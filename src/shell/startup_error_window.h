#pragma once

#include "state/startup_error.h"

class QQmlApplicationEngine;

// The plain window that says why start-up stopped, in place of a wallet
// that would hang or vanish without a word.
class StartupErrorWindow
{
public:
    // Logs the error and shows the window on `engine`; false when the
    // window cannot be shown (no display), the log line being all there is.
    static bool show(QQmlApplicationEngine *engine, const StartupError &error);
};
