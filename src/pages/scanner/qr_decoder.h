#pragma once

#include <QFuture>
#include <QImage>
#include <QString>
#include <optional>

// Reads the first QR code of a picture. Decoding is slow for a camera frame
// or a large photo, so the futures run it on a worker.
class QrDecoder
{
public:
    // The code's text; "" for a code without text content; nothing when
    // the picture holds no code. Any thread.
    static std::optional<QString> decode(const QImage &image);
    // The same for an image file; a file that is not a readable picture
    // holds no code.
    static QFuture<std::optional<QString>> decodeFile(const QString &path);
    static QFuture<std::optional<QString>> decodeImage(const QImage &image);
};
