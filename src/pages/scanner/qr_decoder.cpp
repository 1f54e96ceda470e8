/*
 * Turns a picture into the text of one QR code: the image becomes 8-bit grey, ZXing reads it, and
 * the outcome is folded into an optional. The two methods that return futures run this same decode
 * on Qt's global thread pool.
 */
#include "pages/scanner/qr_decoder.h"

// Texts come as UTF-8 (the library's coming interface).
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

std::optional<QString> QrDecoder::decode(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows grey's pixels, so grey must outlive the read. The stride is passed because
    // rows can be padded: a 101 pixel wide image typically takes 104 bytes per line.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setMaxNumberOfSymbols(1);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    // Raw bytes are not text: the opener gets an empty text for them.
    if (result.contentType() == ZXing::ContentType::Binary)
        return QString();
    return QString::fromStdString(result.text());
}

QFuture<std::optional<QString>> QrDecoder::decodeFile(const QString &path)
{
    return QtConcurrent::run([path]() -> std::optional<QString> {
        QImageReader reader(path);
        // A failed read yields a null image, which decode answers with nullopt.
        return decode(reader.read());
    });
}

QFuture<std::optional<QString>> QrDecoder::decodeImage(const QImage &image)
{
    return QtConcurrent::run([image] { return decode(image); });
}
