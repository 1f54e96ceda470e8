/*
 * Builds time-stamped paths for back-ups and writes and reads their files whole. Both write
 * overloads end in the one taking a callback, which goes through folder, temporary file, mode,
 * content and commit, and stops at the first of these that fails, returning the reason as text.
 * Reading refuses an oversized file instead of cutting it short.
 */
#include "wallets/backup_files.h"

#include "core/wallet_pwd_util.h"
#include "platform/desktop_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace BackupFiles {

QString folder()
{
    return DesktopFolder::path() + QStringLiteral("/Corvid/Backups");
}

QString timeDigits(qint64 microsecondsSinceEpoch)
{
    // Floor division: a moment before 1970 keeps its digits in range.
    const qint64 micros = ((microsecondsSinceEpoch % 1000) + 1000) % 1000;
    // Taking micros off first makes the division exact. For -1 micros is 999, and (-1 - 999) /
    // 1000 gives millisecond -1.
    const qint64 millis = (microsecondsSinceEpoch - micros) / 1000;
    QString digits = QDateTime::fromMSecsSinceEpoch(millis).toLocalTime().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    // A moment of 1500 microseconds ends in "001500", one of 1000 just in "001".
    if (micros != 0)
        digits += QStringLiteral("%1").arg(micros, 3, 10, QLatin1Char('0'));
    return digits;
}

QString pathFor(const QString &prefix, qint64 microsecondsSinceEpoch, const QString &suffix)
{
    return folder() + u'/' + prefix + timeDigits(microsecondsSinceEpoch) + suffix;
}

static bool makeFolder(const QString &path)
{
    QDir dir(path);
    // A folder that is already there is left with the mode it has.
    if (dir.exists())
        return true;
    if (!QDir().mkpath(path))
        return false;
    // Only the new leaf is narrowed; parents that existed keep their modes.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

QString writeAtomically(const QString &path, const QByteArray &bytes)
{
    return writeAtomically(path, [&bytes](QIODevice &file) {
        // A short write counts as a failure, so the caller drops the temporary file.
        return file.write(bytes) == bytes.size() ? QString() : file.errorString();
    });
}

QString writeAtomically(const QString &path, const std::function<QString(QIODevice &file)> &write)
{
    const QFileInfo target(path);
    if (!makeFolder(target.absolutePath()))
        return QStringLiteral("the folder %1 could not be made").arg(target.absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Narrowed before any byte is written, so the secret never sits in a
    // file others can read.
    if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
        file.cancelWriting();
        return QStringLiteral("the file mode could not be set");
    }
    if (const QString why = write(file); !why.isEmpty()) {
        file.cancelWriting();
        return why;
    }
    // Until this succeeds, an earlier file at the path stays as it was.
    if (!file.commit())
        return file.errorString();
    return {};
}

std::optional<QByteArray> readAtMost(const QString &path, qint64 maxBytes, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return std::nullopt;
    }
    // The size is checked before and while reading: a file that grows in
    // between is still refused.
    if (file.size() > maxBytes) {
        *error = QStringLiteral("the file is larger than %1 bytes").arg(maxBytes);
        return std::nullopt;
    }
    // Asks for one byte more than allowed: with a limit of 10, getting 11 proves the file too
    // large, while exactly 10 passes.
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        *error = QStringLiteral("the file is larger than %1 bytes").arg(maxBytes);
        return std::nullopt;
    }
    // A failed read can look like an empty or shorter file, so the error state is checked
    // separately.
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

QString shownName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    // "a/b.txt" gives "b.txt"; a path ending in a slash gives an empty name.
    return slash < 0 ? path : path.mid(slash + 1);
}

bool isUsableKey(const QString &trimmedKey)
{
    return WalletPwdUtil::isCreateWalletPwdValid(trimmedKey) && WalletPwdUtil::checkBackupPassword(trimmedKey).isEmpty();
}

}
