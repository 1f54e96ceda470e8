// Headers parsed once for the libraries below the UI (corvid_precompiled_headers
// in CorvidHelpers.cmake): what nearly every unit includes, and no more (each
// header here costs every unit). Outside headers only: a change to one of ours
// must never rebuild the tree. No QtTest: its headers read per-test macros.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <QtCore/QList>
#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
