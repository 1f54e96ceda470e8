#pragma once

#include <QString>

// Removes secrets from texts bound for a log or an error message: the value
// of every "psw" query parameter (the full-node access code) is left out,
// its name stays; the configured access code is removed wherever it shows.
namespace Redaction {
QString redact(const QString &text);
}
