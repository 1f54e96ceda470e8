/*
 * Checks what an ImageNetworkFactory gives an image loader: managers that cache in one folder, and
 * replies that stop at fixed bounds. Each row of the bounds test names a canned answer, which is
 * set up on a loopback site before the request for /icon.png goes out; a second site plays the
 * foreign origin. The reply is watched through its signals while the event loop spins. Once it has
 * finished, its outcome, the bytes seen, the paths asked for, the cached files and the time taken
 * are held against the row.
 */
#include "kit/image_network_factory.h"
#include "support/loopback_site.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Handed to the factory as its limit. The test itself waits three times as long, 15 s, so a reply
// that ignores the limit fails the row instead of hanging it.
constexpr auto TimeLimit = 5000ms;
constexpr qint64 Endless = 64 * 1024 * 1024;   // longer than anything an image loader should read
// The max-age lets the disk cache keep these answers, which gives the check on cached file sizes
// something to measure. The text ends in a line break because some rows append a Content-Length
// line.
const QByteArray PictureHeaders = "Content-Type: image/png\r\nCache-Control: max-age=3600\r\n";

// Size in bytes of the largest file at any depth, since the disk cache spreads its files over
// nested folders; 0 if there is none.
qint64 largestFile(const QString &dir)
{
    qint64 largest = 0;
    QDirIterator files(dir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        largest = std::max(largest, files.nextFileInfo().size());
    return largest;
}

// A whole answer with an empty body. It announces the close because the callers disconnect right
// after writing it, so the next hop comes over a new connection.
QByteArray redirectTo(const QByteArray &location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

}

// Network images are cached on disk, in the given folder or the user's
// cache; every image is read within bounds: a size, its own origin, a few
// redirects and a time limit, whatever the site answers.
class TstImageNetworkFactory : public QObject
{
    Q_OBJECT

private slots:
    // A manager owns the cache set on it, so sharing means separate cache objects over one folder,
    // not one object in two managers.
    void managersShareTheDiskCache()
    {
        QTemporaryDir dir;
        ImageNetworkFactory factory(dir.path());
        // Declared after the folder and the factory, so it goes first and takes the managers with
        // it while both still exist.
        QObject owner;
        QNetworkAccessManager *first = factory.create(&owner);
        QNetworkAccessManager *second = factory.create(&owner);
        QVERIFY(first != second);
        for (QNetworkAccessManager *manager : {first, second}) {
            auto *cache = qobject_cast<QNetworkDiskCache *>(manager->cache());
            QVERIFY(cache);
            // QNetworkDiskCache adds the closing slash to the folder it is given.
            QCOMPARE(cache->cacheDirectory(), dir.path() + QLatin1Char('/'));
            QCOMPARE(cache->maximumCacheSize(), ImageNetworkFactory::MaxCacheBytes);
            QCOMPARE(manager->parent(), &owner);
        }
    }

    void defaultFolderIsUnderTheUsersCache()
    {
        ImageNetworkFactory factory;
        // Only the ending is compared, as what precedes it differs by user and platform.
        QVERIFY(factory.cacheDir().endsWith(QLatin1String("/images")));
    }

    void anImageIsReadWithinBounds_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<qint64>("mostRead");     // bytes of body the loader took or held
        QTest::addColumn<QStringList>("asked");   // paths of the image's own site
        const qint64 bound = ImageNetworkFactory::MaxImageBytes;
        const QStringList icon{u"/icon.png"_s};
        // With no length announced, an excess shows only as bytes arrive, so the row tolerates up
        // to twice the bound.
        QTest::newRow("endless, no length") << "endless" << false << 2 * bound << icon;
        // The announced length, 64 GiB, is enough to refuse the image, so no body byte may be
        // counted.
        QTest::newRow("a length past the bound") << "huge length" << false << qint64(0) << icon;
        // The bound is inclusive: a body of exactly MaxImageBytes loads.
        QTest::newRow("a picture at the bound") << "at the bound" << true << bound << icon;
        QTest::newRow("redirect to another origin") << "other origin" << false << qint64(0) << icon;
        // The 3 bytes are the body "png" served at /real.png.
        QTest::newRow("redirect on its own origin") << "own origin" << true << qint64(3) << QStringList{u"/icon.png"_s, u"/real.png"_s};
        QStringList hops = icon;
        // /icon.png itself is not a redirect, so a limit of 3 would mean four requests: the icon,
        // then /hop three times. The answer to the last one is not followed.
        for (int i = 0; i < ImageNetworkFactory::MaxRedirects; ++i)
            hops << u"/hop"_s;
        QTest::newRow("redirects on its own origin without end") << "hops" << false << qint64(0) << hops;
        // At most 100 of the 1000 announced bytes may have come in when the time limit ends the
        // reply.
        QTest::newRow("trickling past the time limit") << "trickle" << false << qint64(100) << icon;
    }

    void anImageIsReadWithinBounds()
    {
        QFETCH(QString, answer);
        QFETCH(bool, loaded);
        QFETCH(qint64, mostRead);
        QFETCH(QStringList, asked);

        LoopbackSite site;
        LoopbackSite other;   // another origin: another port
        const qint64 bound = ImageNetworkFactory::MaxImageBytes;
        if (answer == u"endless")
            site.addStream(u"/icon.png"_s, PictureHeaders, Endless);
        else if (answer == u"huge length")
            site.addStream(u"/icon.png"_s, PictureHeaders + "Content-Length: 68719476736\r\n", Endless);
        else if (answer == u"at the bound")
            site.addStream(u"/icon.png"_s, PictureHeaders + "Content-Length: " + QByteArray::number(bound) + "\r\n",
                           bound);
        else if (answer == u"other origin")
            site.addAnswer(u"/icon.png"_s, [&other](QTcpSocket *socket, const QByteArray &) {
                // An absolute address, whose port differs from the first site's.
                socket->write(redirectTo(other.url(u"/reboot.png"_s).toEncoded()));
                socket->disconnectFromHost();
            });
        else if (answer == u"own origin")
            site.addAnswer(u"/icon.png"_s, [](QTcpSocket *socket, const QByteArray &) {
                // A bare path is resolved against the address of the icon, which keeps it on the
                // same origin.
                socket->write(redirectTo("/real.png"));
                socket->disconnectFromHost();
            });
        else if (answer == u"hops")
            for (const QString &path : {u"/icon.png"_s, u"/hop"_s})
                site.addAnswer(path, [](QTcpSocket *socket, const QByteArray &) {
                    // /hop leads to itself, so only the redirect limit ends the chain.
                    socket->write(redirectTo("/hop"));
                    socket->disconnectFromHost();
                });
        else if (answer == u"trickle")
            site.addStream(u"/icon.png"_s, PictureHeaders + "Content-Length: 1000\r\n", 1000, 100);
        // Both pictures are there on every row, so a redirect followed by mistake would find a
        // real picture and show up in the paths asked for.
        site.add(u"/real.png"_s, "png", "image/png");
        other.add(u"/reboot.png"_s, "png", "image/png");

        // A new folder for each row, so that no row is answered from a picture an earlier one
        // cached.
        QTemporaryDir cache;
        ImageNetworkFactory factory(cache.path(), TimeLimit);
        QObject owner;
        QNetworkReply *reply = factory.create(&owner)->get(QNetworkRequest(site.url(u"/icon.png"_s)));
        qint64 read = 0;
        connect(reply, &QNetworkReply::downloadProgress, this,
                [&read](qint64 received, qint64) { read = std::max(read, received); });
        // Nothing takes bytes out of the reply, so what is available is all it holds so far. The
        // larger of this and the reported progress counts.
        connect(reply, &QNetworkReply::readyRead, this, [&read, reply] { read = std::max(read, reply->bytesAvailable()); });
        QElapsedTimer clock;
        clock.start();
        // Runs the event loop while it waits and leaves the function on a timeout, so the checks
        // below see finished replies only.
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 3 * TimeLimit.count());

        QVERIFY2(read <= mostRead, qPrintable(u"read %1 bytes"_s.arg(read)));
        QCOMPARE(reply->error() == QNetworkReply::NoError, loaded);
        QCOMPARE(site.paths(), asked);
        // Holds on every row: the foreign site must not even be asked.
        QCOMPARE(other.paths(), QStringList());
        // The 4096 bytes leave room for the headers that the cache stores in the same file as the
        // body.
        QVERIFY2(largestFile(cache.path()) <= bound + 4096,
                 qPrintable(u"the cache holds a file of %1 bytes"_s.arg(largestFile(cache.path()))));
        // Only the trickle lasts until the time limit ends it (a coarse
        // timer may end it up to a twentieth early).
        QVERIFY2((clock.elapsed() >= TimeLimit.count() * 9 / 10) == (answer == u"trickle"),
                 qPrintable(u"ended after %1 ms"_s.arg(clock.elapsed())));
    }
};

QTEST_MAIN(TstImageNetworkFactory)
#include "tst_image_network_factory.moc"
