/*
 * Loads a picked logo and decides from its leading bytes whether it is an image that may be
 * uploaded. Reading a path ends in the same check as bytes given directly, so both obey one size
 * limit. A refusal carries its problem and no bytes.
 */
#include "storage/logo_file.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

LogoFile refused(LogoFile::Problem problem)
{
    LogoFile logo;
    logo.problem = problem;
    return logo;
}

}

LogoFile LogoFile::read(const QString &path)
{
    // Only a regular file (a link to one included): opening a pipe would
    // wait for a writer for ever, and a device may never end.
    if (!QFileInfo(path).isFile())
        return refused(Problem::Unreadable);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(Problem::Unreadable);
    // The extra byte tells a full file from a larger one: 1,048,576 bytes pass, 1,048,577 are
    // refused.
    QByteArray bytes = file.read(MaxBytes + 1);
    // Checked before the size, or a failed read could pass for an empty file.
    if (file.error() != QFileDevice::NoError)
        return refused(Problem::Unreadable);
    if (bytes.size() > MaxBytes)
        return refused(Problem::TooLarge);
    return fromBytes(std::move(bytes));
}

LogoFile LogoFile::fromBytes(QByteArray bytes)
{
    if (bytes.isEmpty())
        return refused(Problem::Empty);
    if (bytes.size() > MaxBytes)
        return refused(Problem::TooLarge);
    LogoFile logo;
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        logo.extension = u"png"_s;
        logo.contentType = u"image/png"_s;
    } else if (bytes.startsWith("\xff\xd8\xff")) {
        logo.extension = u"jpg"_s;
        logo.contentType = u"image/jpeg"_s;
    } else if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") {
        // RIFF also wraps other formats, so bytes 8 to 11 must name WEBP.
        logo.extension = u"webp"_s;
        logo.contentType = u"image/webp"_s;
    } else {
        return refused(Problem::NotAnImage);
    }
    logo.bytes = std::move(bytes);
    return logo;
}

QString LogoFile::objectName() const
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + u'.' + extension;
}
