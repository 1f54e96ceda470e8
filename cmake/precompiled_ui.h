// Headers parsed once for the UI, the screens, the tests and the benchmarks
// (corvid_precompiled_headers in CorvidHelpers.cmake): the lower layers' set
// and the QML registration macros. Outside headers only.
#pragma once

#include "precompiled_core.h"

#include <QtQml/qqmlregistration.h>
