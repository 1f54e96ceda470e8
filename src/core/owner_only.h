#pragma once

#include <QString>

// Files and folders that hold wallet data are the user's alone. What the
// wallet creates gets owner-only modes (folders 0700, files 0600); what
// already exists keeps the mode the user gave it.
namespace OwnerOnly {

// Creates the folder and any missing parents, each new one 0700.
bool makePath(const QString &dir);

// Creates an empty file 0600 when none is there; an existing file is left
// as it is. False when the file neither exists nor can be created.
bool ensureFile(const QString &path);

// Tightens a regular file whose mode is exactly earlierMode (what an earlier
// build gave its files) to 0600; any other mode was chosen by the user and
// stays. False only when such a file could not be changed.
bool tightenEarlierMode(const QString &path, unsigned earlierMode);

}
