#pragma once

#include <QByteArray>
#include <QString>

// A DApp logo as picked: the file's bytes, read once, and its image type,
// told from the bytes (a name can say anything).
struct LogoFile
{
    static constexpr qint64 MaxBytes = 1024 * 1024;

    enum class Problem { None, Unreadable, Empty, TooLarge, NotAnImage };

    Problem problem = Problem::None;
    QByteArray bytes;
    QString extension;     // "png", "jpg" or "webp"
    QString contentType;   // "image/png", "image/jpeg" or "image/webp"

    // Reads at most MaxBytes + 1 bytes of the file: a larger one is refused
    // without being read whole. Anything but a regular file (a pipe, a
    // device, a folder) is Unreadable, and never opened.
    static LogoFile read(const QString &path);
    // The type of these bytes; problem NotAnImage unless PNG, JPEG or WebP.
    static LogoFile fromBytes(QByteArray bytes);

    bool ok() const { return problem == Problem::None; }
    // A fresh object name: a random UUID and the image type's extension, so
    // two uploads never replace each other and nothing names the device.
    QString objectName() const;
};
