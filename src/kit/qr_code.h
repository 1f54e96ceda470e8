#pragma once

#include <QImage>
#include <QString>

// A QR code as a picture of one pixel per module, quiet zone included,
// black on white; a null image when the text cannot be encoded (too long).
// The text never leaves the process: no file, no URL.
class QrCode
{
public:
    static QImage encode(const QString &text);
};
