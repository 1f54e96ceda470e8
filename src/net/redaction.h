#pragma once

#include <QString>

// Removes secrets from texts bound for a log or an error message: the
// user-info ("user:password@") of every address; the value of every "psw"
// query parameter (the full-node access code), its name staying; and the
// configured access code where it is a whole parameter or JSON text value.
namespace Redaction {
QString redact(const QString &text);
}
