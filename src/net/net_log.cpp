/*
 * Defines the logging category that filter rules address as corvid.net.
 */
#include "net/net_log.h"

Q_LOGGING_CATEGORY(lcNet, "corvid.net")
