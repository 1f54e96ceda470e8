/*
 * Defines the logging category that the start-up code writes to.
 */
#include "state/startup_log.h"

Q_LOGGING_CATEGORY(lcStartup, "corvid.startup")
