#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

// Where back-up and export files go and how they are written and read.
namespace BackupFiles {

// "<Desktop>/Corvid/Backups" (not created here).
QString folder();
// The local date and time of a moment (microseconds since the epoch) as
// year, month, day, hour, minute, second and milliseconds, then the
// microseconds when they are not 0: 17 or 20 digits.
QString timeDigits(qint64 microsecondsSinceEpoch);
// folder() + "/" + prefix + timeDigits(moment) + suffix.
QString pathFor(const QString &prefix, qint64 microsecondsSinceEpoch, const QString &suffix);

// Writes the whole file or nothing: the folder is made (0700) when missing,
// the bytes go to a temporary file that replaces the target (mode 0600) only
// once all of them are on disk. "" when written, else why not (for the log).
QString writeAtomically(const QString &path, const QByteArray &bytes);
// The same, with the bytes that `write` puts into the file ("" when it
// wrote them all, else why not).
QString writeAtomically(const QString &path, const std::function<QString(QIODevice &file)> &write);

// The file's bytes, or nothing (and *error set) when it cannot be read or
// is larger than maxBytes.
std::optional<QByteArray> readAtMost(const QString &path, qint64 maxBytes, QString *error);

// The part of a path after its last "/" (the whole path without one).
QString shownName(const QString &path);

// Whether the trimmed key may key a data back-up: the wallet password rule,
// in ASCII (so it is keyed exactly as other installations key it).
bool isUsableKey(const QString &trimmedKey);

}
