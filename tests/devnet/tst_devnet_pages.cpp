// The web pages of the local chain that the wallet links to (the about
// page's site and change log, the explorer's home, instances and
// transactions) are pages, not "not found"; what a request names is shown
// as text, never as markup.

#include "devnet_process.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Starts the local chain once, then fetches its pages over HTTP and checks status, content type
// and body text. Each data row names a service ("web" or "scan"), a path and a text the page has
// to contain; get() turns the reply into a Page by value, so no reply object outlives the call.
// The last test asks both services for a path they do not serve and expects 404.
class tst_DevnetPages : public QObject
{
    Q_OBJECT

    DevnetProcess m_chain;
    QNetworkAccessManager m_network;

    struct Page
    {
        int status = 0;
        QString type;
        QString body;
    };

    Page get(const QString &url)
    {
        QNetworkReply *reply = m_network.get(QNetworkRequest(QUrl(url)));
        QSignalSpy finished(reply, &QNetworkReply::finished);
        // A timeout only warns here. The reply then has no status attribute, which reads as 0, so
        // the caller's comparison with 200 or 404 is what fails the test.
        if (!reply->isFinished() && !finished.wait(10'000))
            qWarning("no answer from %s", qPrintable(url));
        Page page{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                  reply->header(QNetworkRequest::ContentTypeHeader).toString(), QString::fromUtf8(reply->readAll())};
        reply->deleteLater();
        return page;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_chain.start(&error), qPrintable(error));
    }

    void pages_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shows");

        QTest::newRow("web site") << "web" << "/" << "Local chain";
        QTest::newRow("official website link") << "web" << "/?_source=iphone" << "Change log";
        QTest::newRow("change log") << "web" << "/appVersion" << "0.1.0";
        QTest::newRow("download") << "web" << "/app" << "Download";
        QTest::newRow("explorer") << "scan" << "/" << "blockTotal";
        QTest::newRow("instance") << "scan" << "/instance/detail?id=1" << "appName";
        QTest::newRow("unknown instance") << "scan" << "/instance/detail?id=999" << "No instance 999";
        QTest::newRow("unknown transaction") << "scan" << "/tx/detail?hash=ab12" << "No transaction ab12";
        // The path is percent-encoded so that the request itself is valid. Decoded, the hash is a
        // script element, and the page must show it with its angle brackets escaped.
        QTest::newRow("markup in a request")
            << "scan" << "/tx/detail?hash=%3Cscript%3Ealert(1)%3C%2Fscript%3E" << "&lt;script&gt;alert(1)&lt;/script&gt;";
    }

    void pages()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, shows);
        const Page page = get(m_chain.base(base.toLatin1().constData()) + path);
        QCOMPARE(page.status, 200);
        QVERIFY2(page.type.startsWith(u"text/html"_s), qPrintable(page.type));
        QVERIFY2(page.body.contains(shows), qPrintable(page.body));
        // Runs for each row, so a page that carried a plain script tag of its own would fail too.
        QVERIFY(!page.body.contains(u"<script>"_s));
    }

    // Other paths stay unknown: a page is no catch-all.
    void otherPathsAreNotFound()
    {
        QCOMPARE(get(m_chain.base("web") + u"/nowhere"_s).status, 404);
        QCOMPARE(get(m_chain.base("scan") + u"/nowhere"_s).status, 404);
    }
};

QTEST_GUILESS_MAIN(tst_DevnetPages)
#include "tst_devnet_pages.moc"
