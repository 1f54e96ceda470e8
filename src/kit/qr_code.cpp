#include "kit/qr_code.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QDebug>
#include <exception>

QImage QrCode::encode(const QString &text)
{
    if (text.isEmpty())
        return {};
    ZXing::BitMatrix matrix;
    try {
        // Width and height 0: one pixel per module, with the default quiet zone.
        matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                         .setEncoding(ZXing::CharacterSet::UTF8)
                         .encode(text.toStdString(), 0, 0);
    } catch (const std::exception &error) {
        // The message names the limit, never the text.
        qWarning() << "QrCode: cannot encode" << text.size() << "characters:" << error.what();
        return {};
    }
    QImage image(matrix.width(), matrix.height(), QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    for (int y = 0; y < matrix.height(); ++y) {
        for (int x = 0; x < matrix.width(); ++x)
            image.setPixel(x, y, matrix.get(x, y) ? 1 : 0);
    }
    return image;
}
