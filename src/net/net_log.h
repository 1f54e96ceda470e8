#pragma once

#include <QLoggingCategory>

// Debug log of the service client: one line per request, response and
// failure. Never holds a body of a successful call or a secret.
Q_DECLARE_LOGGING_CATEGORY(lcNet)
