// A picked logo is told by its bytes, not its name: PNG, JPEG and WebP
// only, at most 1 MiB, read once; its object name is random.

#include "storage/logo_file.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
// The filler after the signature is no image data, so these samples pass only while the type is
// told from the leading bytes without decoding the picture.
const QByteArray kPng = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(24, 'p');
const QByteArray kJpeg = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(24, 'j');
// The explicit length of 16 matters: the size field contains zero bytes, and without a length
// QByteArray would stop at the first of them.
const QByteArray kWebp = QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) + QByteArray(24, 'w');
}

class tst_LogoFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Returns the full path, or an empty string if the file could not be written, which the caller
    // must check. Empty content is fine: write() returns 0, which equals the size.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

private slots:
    void types_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("contentType");

        // The enum travels as int, so it needs no metatype declaration to be a data column.
        const int none = int(LogoFile::Problem::None);
        const int notImage = int(LogoFile::Problem::NotAnImage);
        QTest::newRow("PNG") << "logo.png" << kPng << none << "png" << "image/png";
        // The extension comes from the detected type: logo.jpeg yields jpg.
        QTest::newRow("JPEG") << "logo.jpeg" << kJpeg << none << "jpg" << "image/jpeg";
        QTest::newRow("WebP") << "logo.webp" << kWebp << none << "webp" << "image/webp";
        QTest::newRow("PNG bytes under another name") << "logo.txt" << kPng << none << "png" << "image/png";
        QTest::newRow("text named .png") << "fake.png" << QByteArray("<svg/> not a raster") << notImage << ""
                                         << "";
        QTest::newRow("GIF") << "logo.gif" << QByteArray("GIF89a......") << notImage << "" << "";
        // RIFF is a container for other formats too, so the tag WEBP at offset 8 has to match as
        // well.
        QTest::newRow("RIFF that is no WebP") << "a.webp" << QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16) << notImage
                                              << "" << "";
        QTest::newRow("empty file") << "empty.png" << QByteArray() << int(LogoFile::Problem::Empty) << "" << "";
        // kPng has 32 bytes, 8 of signature and 24 of filler, so MaxBytes - 32 zero bytes reach
        // the limit exactly. The limit itself is allowed; the next row is one byte over it.
        QTest::newRow("exactly 1 MiB") << "big.png" << kPng + QByteArray(LogoFile::MaxBytes - kPng.size(), 0)
                                       << none << "png" << "image/png";
        QTest::newRow("1 MiB and a byte") << "bigger.png" << kPng + QByteArray(LogoFile::MaxBytes - kPng.size() + 1, 0)
                                          << int(LogoFile::Problem::TooLarge) << "" << "";
    }

    void types()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        QFETCH(QString, extension);
        QFETCH(QString, contentType);

        const QString path = write(fileName, bytes);
        QVERIFY(!path.isEmpty());
        const LogoFile logo = LogoFile::read(path);
        QCOMPARE(int(logo.problem), problem);
        QCOMPARE(logo.extension, extension);
        QCOMPARE(logo.contentType, contentType);
        // A refused file must not hand on its content, so bytes is empty whenever ok() is false.
        QCOMPARE(logo.bytes, logo.ok() ? bytes : QByteArray());
    }

    void unreadableFile()
    {
        QCOMPARE(LogoFile::read(m_dir.filePath(u"missing.png"_s)).problem, LogoFile::Problem::Unreadable);
        // A directory is refused with the same problem as a missing file.
        QCOMPARE(LogoFile::read(m_dir.path()).problem, LogoFile::Problem::Unreadable);
    }

    // A pipe named like a logo would hold the read until someone writes to
    // it, a device would never end: anything but a regular file is refused
    // at once, also behind a link. A link to a logo is read.
    void onlyRegularFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("problem");
        const QString fifo = m_dir.filePath(u"pipe.png"_s);
        // Created in the data function, which runs once before the rows, so the pipe and the links
        // exist for all of them.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        const QString linkToFifo = m_dir.filePath(u"link-to-pipe.png"_s);
        QVERIFY(QFile::link(fifo, linkToFifo));
        const QString linkToLogo = m_dir.filePath(u"link-to-logo.png"_s);
        QVERIFY(QFile::link(write(u"real.png"_s, kPng), linkToLogo));
        const int unreadable = int(LogoFile::Problem::Unreadable);
        QTest::newRow("pipe") << fifo << unreadable;
        QTest::newRow("link to a pipe") << linkToFifo << unreadable;
        QTest::newRow("endless device") << u"/dev/zero"_s << unreadable;
        QTest::newRow("link to a logo") << linkToLogo << int(LogoFile::Problem::None);
    }

    void onlyRegularFiles()
    {
        QFETCH(QString, path);
        QFETCH(int, problem);
        // A read that blocks would hang the test itself, so it runs on its own thread and can be
        // given a time limit. The path is captured by value for that thread.
        auto reading = std::async(std::launch::async, [path] { return LogoFile::read(path); });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the stuck read end: a writer that goes at once is its end of file.
            const int writer = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            // The future from std::async waits for its thread when destroyed, so a blocked read
            // has to be released before the test can fail and return.
            reading.wait();
            QFAIL("the read did not return");
        }
        QCOMPARE(int(reading.get().problem), problem);
    }

    // Two uploads of one file never share a name, and neither names the
    // device or the file.
    void objectNamesAreRandom()
    {
        // Both names come from one object, so the difference cannot stem from the bytes or the
        // type.
        const LogoFile logo = LogoFile::fromBytes(kPng);
        const QString first = logo.objectName();
        const QString second = logo.objectName();
        QVERIFY(first != second);
        // The shape of a random (version 4) UUID in lower case: the third group starts with 4 and
        // the fourth with 8, 9, a or b. The ending is the extension of the detected type.
        static const QRegularExpression shape(u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.png$"_s);
        QVERIFY2(shape.match(first).hasMatch(), qPrintable(first));
    }
};

QTEST_APPLESS_MAIN(tst_LogoFile)
#include "tst_logo_file.moc"
