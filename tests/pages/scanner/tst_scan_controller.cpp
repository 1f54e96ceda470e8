// The scanner: a picked picture's code closes the page with its text, a
// picture without one is told and closes it without a result; camera
// frames are decoded off the UI thread, one at a time, and only the first
// result counts. A scanned text is handed back as it is and opens nothing.

#include "app/string_res.h"
#include "kit/qr_code.h"
#include "pages/routed_fixture.h"
#include "pages/scanner/qr_decoder.h"
#include "pages/scanner/scan_controller.h"
#include "support/event_turns.h"

#include <QDesktopServices>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

using namespace Qt::StringLiterals;

namespace {
const QString kWords = u"abandon ability able about above absent absorb abstract absurd abuse access accident "
                       "https://example.com/open"_s;

QUrl data(const QString &name)
{
    return QUrl::fromLocalFile(QStringLiteral(SCAN_DATA_DIR "/") + name);
}

// A camera frame showing the QR code of the text (a grey frame without one
// for an empty text).
QVideoFrame frameOf(const QString &text)
{
    QImage picture(320, 240, QImage::Format_ARGB32);
    picture.fill(Qt::gray);
    if (!text.isEmpty()) {
        const QImage code = QrCode::encode(text).convertToFormat(QImage::Format_ARGB32);
        QPainter(&picture).drawImage(QRect(60, 20, 200, 200), code);
    }
    QVideoFrame frame(QVideoFrameFormat(picture.size(), QVideoFrameFormat::Format_BGRA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    for (int y = 0; y < picture.height(); ++y)
        memcpy(frame.bits(0) + y * frame.bytesPerLine(0), picture.constScanLine(y), size_t(picture.width()) * 4);
    frame.unmap();
    return frame;
}

// Records every link something asks the system to open.
class LinkRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};
}

class tst_ScanController : public QObject
{
    Q_OBJECT

    RoutedFixture f;
    LinkRecorder links;

    ScanController *openScanner()
    {
        f.notifier.toasts.clear();
        if (!f.openForResult(u"/scanner"_s))
            return nullptr;
        return f.top<ScanController>();
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(f.start(&error, false), qPrintable(error));
        for (const char *scheme : {"http", "https", "tov", "mailto", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "open");
    }

    void cleanupTestCase()
    {
        for (const char *scheme : {"http", "https", "tov", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void cleanup()
    {
        RoutedFixture::settle();
        QCOMPARE(links.opened, QList<QUrl>{});   // a scanned text opens nothing by itself
    }

    void decodesOffTheUiThread()
    {
        QFuture<QThread *> worker = QrDecoder::decodeFile(data(u"words_qr.png"_s).toLocalFile())
                                            .then([](const std::optional<QString> &text) {
                                                return text == kWords ? QThread::currentThread() : nullptr;
                                            });
        QTRY_VERIFY(worker.isFinished());
        QVERIFY(worker.result());
        QVERIFY(worker.result() != QThread::currentThread());
    }

    void pickedPicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<QStringList>("toasts");

        QTest::newRow("a code") << "words_qr.png" << QVariant(kWords) << QStringList{};
        QTest::newRow("no code") << "no_code.png" << QVariant() << QStringList{StringRes::scan_no_qr_code()};
        QTest::newRow("not a picture") << "not_a_picture.png" << QVariant()
                                       << QStringList{StringRes::scan_no_qr_code()};
        QTest::newRow("no such file") << "missing.png" << QVariant() << QStringList{StringRes::scan_no_qr_code()};
    }

    void pickedPicture()
    {
        QFETCH(QString, file);
        QFETCH(QVariant, result);
        QFETCH(QStringList, toasts);

        ScanController *scan = openScanner();
        QVERIFY(scan);
        scan->decodeFile(data(file));
        QTRY_VERIFY(scan->resultTaken());
        RoutedFixture::settle();
        QCOMPARE(f.results.size(), 1);
        QCOMPARE(f.results.first(), result);
        QCOMPARE(f.notifier.toasts, toasts);
        QCOMPARE(f.navigator().current(), QString());
    }

    void onlyTheFirstResultCounts()
    {
        ScanController *scan = openScanner();
        QVideoSink sink;
        scan->watchSink(&sink);
        // The second frame comes while the first is decoded and is dropped.
        sink.setVideoFrame(frameOf(u"first"_s));
        sink.setVideoFrame(frameOf(u"second"_s));
        QTRY_VERIFY(scan->resultTaken());
        // Later frames and pictures are ignored.
        sink.setVideoFrame(frameOf(u"third"_s));
        scan->decodeFile(data(u"words_qr.png"_s));
        RoutedFixture::settle();
        QCOMPARE(f.results, QVariantList{u"first"_s});
    }

    void frameWithoutCodeKeepsScanning()
    {
        ScanController *scan = openScanner();
        QVideoSink sink;
        scan->watchSink(&sink);
        sink.setVideoFrame(frameOf(QString()));
        QVERIFY(EventTurns::afterPool());   // the frame has been decoded
        QVERIFY(!scan->resultTaken());
        QCOMPARE(f.navigator().current(), u"/scanner"_s);
        sink.setVideoFrame(frameOf(u"tov://app/vote"_s));
        QTRY_VERIFY(scan->resultTaken());
        RoutedFixture::settle();
        QCOMPARE(f.results, QVariantList{u"tov://app/vote"_s});
        QCOMPARE(f.notifier.toasts, QStringList{});
    }

    void backReturnsNothing()
    {
        QPointer<ScanController> scan = openScanner();
        QVERIFY(scan);
        // A decode that ends after the page closed is ignored.
        scan->decodeFile(data(u"words_qr.png"_s));
        f.navigator().back();
        QVERIFY(EventTurns::afterPool());   // the decode has ended
        QCOMPARE(f.results.size(), 1);
        QVERIFY(!f.results.first().isValid());
    }
};

QTEST_MAIN(tst_ScanController)

#include "tst_scan_controller.moc"
