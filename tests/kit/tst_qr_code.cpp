/*
 * Turns texts into QR codes and reads them back with ZXing, so the tests ask whether a code can be
 * scanned, not how its pixels lie. decode() serves both ways of making one: the image from
 * QrCode::encode directly, and what QrCodeItem painted, cropped and shrunk to one pixel per
 * module.
 */
#include "kit/qr_code.h"
#include "kit/qr_code_item.h"

#include <ZXing/ReadBarcode.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QtTest>

// QR codes are made from the text in memory and read back with the same
// library's reader.
class TestQrCode : public QObject
{
    Q_OBJECT

private:
    static QString decode(const QImage &code, int scale)
    {
        // A reader wants some pixels per module and a grey image.
        const QImage grey = code.scaled(code.width() * scale, code.height() * scale)
                                    .convertToFormat(QImage::Format_Grayscale8);
        // The view only points into the grey image, which must outlive the read. The line length
        // is passed because QImage pads its rows to four bytes: a row of 145 pixels takes 148.
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    int(grey.bytesPerLine()));
        const ZXing::Result result = ZXing::ReadBarcode(view);
        // A failed read gives an empty text, which equals none of the expected ones.
        return result.isValid() ? QString::fromStdWString(result.text()) : QString();
    }

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("address") << "N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr";
        QTest::newRow("link") << "https://example.org/redirect?target=download&from=receive&walletAddress=N7dK";
        QTest::newRow("not only ASCII") << QString::fromUtf8("钱包 ウォレット");
    }

    void roundTrip()
    {
        QFETCH(QString, text);
        const QImage code = QrCode::encode(text);
        QVERIFY(!code.isNull());
        QCOMPARE(code.width(), code.height());
        // The default quiet zone is white all round.
        for (int i = 0; i < code.width(); ++i) {
            // One index serves the top row and the left column, as the code was just found to be
            // square.
            QCOMPARE(code.pixelColor(i, 0), QColor(Qt::white));
            QCOMPARE(code.pixelColor(0, i), QColor(Qt::white));
        }
        QCOMPARE(decode(code, 4), text);
    }

    void nothingForEmptyOrTooLong()
    {
        QVERIFY(QrCode::encode(QString()).isNull());
        // 8000 bytes exceed what the largest QR code can hold; the answer is a null image, not a
        // shortened text.
        QVERIFY(QrCode::encode(QString(8000, QChar('x'))).isNull());
    }

    // The view paints the same code, square and sharp, centred in its box.
    void viewPaintsTheCode()
    {
        QrCodeItem item;
        item.setText(QStringLiteral("N7dKq2LmPz9XwYvT4sRuB3cHaEfGjN8pQr"));
        QVERIFY(item.isValid());
        item.setSize(QSizeF(300, 260));
        QImage canvas(300, 260, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        item.paint(&painter);
        painter.end();
        // Whole pixels per module, from the shorter side. With 37 modules that would be 7, a
        // square of 259, placed 20 from the left and 0 from the top.
        const int module = 260 / item.modules();
        const int side = module * item.modules();
        // Shrinking to one pixel per module reads correctly only if the modules lie on this very
        // grid, so a wrong offset or size spoils the decoding.
        const QImage square = canvas.copy((300 - side) / 2, (260 - side) / 2, side, side)
                                      .scaled(item.modules(), item.modules());
        QCOMPARE(decode(square, 4), item.text());

        // Clearing the text must also drop the code made for the previous one.
        item.setText(QString());
        QVERIFY(!item.isValid());
        QCOMPARE(item.modules(), 0);
    }
};

QTEST_MAIN(TestQrCode)

#include "tst_qr_code.moc"
