#pragma once

#include <QString>

// Why start-up stopped: the step that failed, in words for the user, and
// the detail (a path, the database's message) that helps to fix it. Neither
// ever holds a secret.
struct StartupError
{
    QString step;
    QString detail;

    QString text() const { return detail.isEmpty() ? step : step + QStringLiteral(": ") + detail; }
};
