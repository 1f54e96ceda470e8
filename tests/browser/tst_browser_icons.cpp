// A visited page's icon in a real web view: the visit keeps the icon the page
// lists with its history row, and the wallet's own image loader fetches it
// when the history is shown ("/netSearch"). An endless icon is read once
// and cut off at the loader's bound, never cached; an icon that redirects
// to another origin is never fetched from there.

#include "kit/image_network_factory.h"
#include "store/db_util.h"
#include "support/root_view.h"
#include "web_view_fixture.h"

#include <QDir>
#include <QNetworkDiskCache>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 Endless = 64 * 1024 * 1024;
constexpr int ImageError = 3;   // Image.Error

// The web engine fetches a page's icon for itself too: its requests name it.
bool fromTheEngine(const QByteArray &request)
{
    return request.contains("QtWebEngine");
}

void notFound(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket->disconnectFromHost();
}

}

class tst_BrowserIcons : public QObject, protected WebViewFixture
{
    Q_OBJECT

    QStringList m_loaderAsked;   // "<port><path>" of every request of the wallet's image loader

    // Answers the wallet's image loader with `answer`, the web engine with nothing.
    void forTheLoader(LoopbackSite &site, const QString &path, const LoopbackSite::Answer &answer)
    {
        site.addAnswer(path, [this, &site, path, answer](QTcpSocket *socket, const QByteArray &request) {
            if (fromTheEngine(request)) {
                notFound(socket);
                return;
            }
            m_loaderAsked << QString::number(site.serverPort()) + path;
            answer(socket, request);
        });
    }

    QString asked(const LoopbackSite &site, const QString &path) const
    {
        return QString::number(site.serverPort()) + path;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
        const auto page = [](const char *icon) {
            return "<!doctype html><title>Icon</title><link rel=\"icon\" href=\"" + QByteArray(icon) + "\">";
        };
        m_fourth.add(u"/endless.html"_s, page("/endless.png"));
        forTheLoader(m_fourth, u"/endless.png"_s, [this](QTcpSocket *socket, const QByteArray &) {
            m_fourth.stream(socket, "Content-Type: image/png\r\nCache-Control: max-age=3600\r\n", Endless);
        });
        m_fourth.add(u"/moved.html"_s, page("/moved.png"));
        forTheLoader(m_fourth, u"/moved.png"_s, [this](QTcpSocket *socket, const QByteArray &) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + m_other.url(u"/reboot.png"_s).toEncoded()
                          + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
        });
        forTheLoader(m_other, u"/reboot.png"_s, [](QTcpSocket *socket, const QByteArray &) { notFound(socket); });
    }

    void cleanup() { leaveAfterFailure(); }

    void anIconIsFetchedWithinBounds_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("icon");
        QTest::newRow("an endless icon") << u"/endless.html"_s << u"/endless.png"_s;
        QTest::newRow("an icon sent to another origin") << u"/moved.html"_s << u"/moved.png"_s;
    }

    void anIconIsFetchedWithinBounds()
    {
        QFETCH(QString, page);
        QFETCH(QString, icon);
        QVERIFY(DBUtil::instance().deleteAllSearchHistory());
        m_loaderAsked.clear();
        const qint64 streamedBefore = m_fourth.streamed();

        // The visit keeps the page's icon with its row.
        const QUrl address = m_fourth.url(page);
        QVERIFY(visit(address));
        const QString iconUrl = m_fourth.url(icon).toString();
        const auto keptIcon = [&address] {
            const auto rows = DBUtil::instance().querySearchHistoryUrl(address.toString());
            return rows->size() == 1 ? rows->first().iconUrl : QString();
        };
        LOOP_TRY_COMPARE(keptIcon(), iconUrl, LoadMs);

        // The history shows the row with the icon, which fails, once.
        QVERIFY(m_app.navigator().replaceAll(u"/netSearch"_s));
        QQuickItem *image = nullptr;
        LOOP_TRY_VERIFY((image = RootView::find(RootView::find(qobject_cast<QQuickItem *>(m_app.navigator().topPage()),
                                                                         u"historyIcon0"_s),
                                                          u"iconImage"_s)),
                                 StepMs);
        LOOP_TRY_COMPARE(image->property("status").toInt(), ImageError, StepMs);
        QVERIFY2(m_loaderAsked == QStringList{asked(m_fourth, icon)}, qPrintable(m_loaderAsked.join(u", ")));
        // The loader hung up long before the end of the endless one.
        QVERIFY2(m_fourth.streamed() - streamedBefore < Endless / 4,
                 qPrintable(u"the site sent the loader %1 bytes"_s.arg(m_fourth.streamed() - streamedBefore)));
        const auto *factory = dynamic_cast<ImageNetworkFactory *>(m_app.engine()->networkAccessManagerFactory());
        QVERIFY(factory);
        QNetworkDiskCache cache;
        cache.setCacheDirectory(factory->cacheDir());
        QVERIFY2(!cache.metaData(QUrl(iconUrl)).isValid(), "the icon's answer is in the loader's cache");
        // The row shows the notebook in its place (a shot at this size alone:
        // another size would load the icon again).
        QVERIFY(QDir().mkpath(QStringLiteral(CORVID_GALLERY_ARTIFACTS)));
        QVERIFY(m_gallery.window()->grabWindow().save(QStringLiteral(CORVID_GALLERY_ARTIFACTS "/history_")
                                                      + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')
                                                      + u".png"_s));
    }
};

WEB_VIEW_TEST_MAIN(tst_BrowserIcons)
#include "tst_browser_icons.moc"
