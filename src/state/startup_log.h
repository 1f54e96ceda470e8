#pragma once

#include <QLoggingCategory>

// Debug log of start-up and the global data tasks.
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
