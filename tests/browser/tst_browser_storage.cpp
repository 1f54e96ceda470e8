// What a page stores in a real web view (pages/hoard.html and a page of
// local storage, on loopback) outlives the visit, up to the wallet's limit
// for one host and one visit, measured on the profile's disk: past it (by
// the page, its frames of any host, in any kind of storage, busy or not),
// the sites' data is cleared and the browser closes.

#include "pages/ecology/web_address.h"
#include "web_view_fixture.h"

#include <QElapsedTimer>

#include <array>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What one site may keep: small enough for a page to pass at once.
constexpr qint64 kStorageLimit = 2 * 1024 * 1024;
// A cleared visit costs the user a moment: the next page comes within this
// (a page of 100 frames, stored past the limit and cleared, then the next
// page take about five seconds in all on a quiet machine).
constexpr qint64 kNextPageMs = 10000;

}

class tst_BrowserStorage : public QObject, protected WebViewFixture
{
    Q_OBJECT

    // Sites of the storage rows, each on a loopback address of its own (the
    // engine counts a host's origins together), "14" and "14b" on one.
    std::map<QString, std::unique_ptr<LoopbackSite>> m_stores;

    // A storage row's page: `site`'s hoard.html storing what `query` asks.
    QUrl hoard(const QString &site, const QString &query = {}) const
    {
        QUrl page = m_stores.at(site)->url(u"/hoard.html"_s);
        page.setQuery(query);
        return page;
    }
    // Whether the browser has closed, back on the page under it.
    bool closed() { return m_app.navigator().stack() == QStringList{u"/support"_s}; }
    static QString framing(const QUrl &frame) { return u"frame="_s + QString::fromLatin1(QUrl::toPercentEncoding(frame.toString())); }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
        for (const QString &site : {u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"16"_s, u"17"_s, u"18"_s,
                                    u"19"_s, u"20"_s, u"21"_s, u"22"_s}) {
            m_stores[site] = std::make_unique<LoopbackSite>(QHostAddress(u"127.0.0."_s + site));
            QVERIFY2(m_stores[site]->isListening(), qPrintable(site));
        }
        m_stores[u"14b"_s] = std::make_unique<LoopbackSite>(QHostAddress(u"127.0.0.14"_s));
        for (auto &[name, site] : m_stores)
            site->add(u"/hoard.html"_s, pageFile("hoard.html"));
        WebViewController::setSiteStorageLimit(kStorageLimit);
    }

    void cleanup() { leaveAfterFailure(); }

    // What a page stores (here its local storage) is there again when the
    // browser page is closed and opened anew.
    void pageStorageOutlivesTheVisit()
    {
        QVERIFY(m_app.openRoute<WebViewController>(u"/web_view"_s, {{u"url"_s, m_site.url(u"/storage.html"_s).toString()}}));
        QVERIFY(m_console.attach(*m_app.engine(), m_app.navigator().topPage()));
        QVERIFY(LoopWait::until([this] { return !m_console.first(u"stored:"_s).isEmpty(); }, LoadMs));
        QCOMPARE(m_console.first(u"stored:"_s), u"stored:null"_s);

        QVERIFY(m_app.openRoute<WebViewController>(u"/web_view"_s, {{u"url"_s, m_site.url(u"/storage.html"_s).toString()}}));
        QVERIFY(m_console.attach(*m_app.engine(), m_app.navigator().topPage()));
        QVERIFY(LoopWait::until([this] { return !m_console.first(u"stored:"_s).isEmpty(); }, LoadMs));
        QCOMPARE(m_console.first(u"stored:"_s), u"stored:kept"_s);

        // Kept on disk in the wallet's folder, not only for this run.
        QObject *view = m_app.navigator().topPage()->findChild<QObject *>(u"webEngineView"_s);
        QVERIFY(view);
        auto *profile = view->property("profile").value<QObject *>();
        QVERIFY(profile);
        QVERIFY(!profile->property("offTheRecord").toBool());
        QVERIFY(!WebViewController::storageFolder().isEmpty());
        QCOMPARE(profile->property("persistentStoragePath").toString(), WebViewController::storageFolder());
    }

    // A page stores past the wallet's limit for one origin (a small one
    // here) in its Cache Storage or its IndexedDB: the browser closes with a
    // toast saying the site's data was cleared, and at its next visit the
    // page finds nothing of it. So it goes for a site that stored past the
    // limit before it was lowered, when it is next opened. A page that stays
    // under the limit keeps what it stored.
    void siteStorageIsCapped_data()
    {
        QTest::addColumn<QString>("stores");   // the page's query: KiB in each kind
        QTest::addColumn<bool>("over");
        QTest::addColumn<qint64>("limitWhileStoring");
        QTest::addColumn<int>("site");   // an origin of the row's own
        QTest::newRow("Cache Storage past the limit") << u"cache=3072"_s << true << kStorageLimit << 0;
        QTest::newRow("IndexedDB past the limit") << u"idb=3072"_s << true << kStorageLimit << 1;
        QTest::newRow("past a limit lowered since") << u"cache=1536&idb=1536"_s << true
                                                    << WebViewController::kSiteStorageBytes << 2;
        QTest::newRow("both under the limit") << u"cache=512&idb=512"_s << false << kStorageLimit << 3;
    }
    void siteStorageIsCapped()
    {
        QFETCH(QString, stores);
        QFETCH(bool, over);
        QFETCH(qint64, limitWhileStoring);
        QFETCH(int, site);
        const LoopbackSite &host = *std::array{&m_fourth, &m_third, &m_site, &m_other}.at(site);
        const QUrl looking = host.url(u"/hoard.html"_s);
        QUrl storing = looking;
        storing.setQuery(stores);
        const QString cleared = translated(u"web_view_storage_cleared"_s, {host.url().host()});
        m_app.notifier.toasts.clear();

        WebViewController::setSiteStorageLimit(limitWhileStoring);
        QVERIFY(visit(storing));
        WebViewController::setSiteStorageLimit(kStorageLimit);
        QVERIFY(LoopWait::until([this] { return m_console.contains(u"hoard:had:0:0:0"_s); }, LoadMs));
        // What is being written counts: past the limit in force, the browser
        // may close before the page has said it is done, so only a page that
        // is to keep what it stores is waited for.
        const bool closesWhileStoring = over && limitWhileStoring == kStorageLimit;
        if (!closesWhileStoring) {
            QVERIFY2(LoopWait::until([this] { return m_console.contains(u"hoard:stored"_s); }, StepMs),
                     qPrintable(m_console.lines().join(u", ")));
        }
        if (limitWhileStoring != kStorageLimit) {
            // The wallet measures the disk as the view is made: the browser
            // may close before the page is up, so nothing waits for it.
            m_app.navigator().replaceAll(u"/support"_s);
            QVERIFY(m_app.navigator().push(u"/web_view"_s, {{u"url"_s, looking.toString()}}));
        }
        if (over) {
            QVERIFY2(LoopWait::until([this] { return closed(); }, LoadMs),
                     qPrintable(u"the browser stayed open: %1; the page said %2"_s
                                    .arg(m_app.navigator().stack().join(u" > "), m_console.lines().join(u", "))));
            QCOMPARE(linesStarting(u"hoard:storing"_s), 1);
            QCOMPARE(m_app.notifier.toasts, QStringList{cleared});
        } else {
            LoopWait::wait(3 * WebViewController::kStorageCheckMs);
            QCOMPARE(m_app.navigator().current(), u"/web_view"_s);
            QVERIFY(!m_app.notifier.toasts.contains(cleared));
        }

        // The next visit only looks.
        QVERIFY(visit(looking));
        QVERIFY(LoopWait::until([this] { return !m_console.first(u"hoard:had:"_s).isEmpty(); }, LoadMs));
        QCOMPARE(m_console.first(u"hoard:had:"_s), over ? u"hoard:had:0:0:0"_s : u"hoard:had:524288:524288:0"_s);
        m_app.navigator().replaceAll(u"/support"_s);
    }

    // The limit holds for what the page's frames store (whatever their
    // hosts: the profile may grow by no more than the limit in one visit),
    // for a page that keeps its main thread busy once it has stored, for the
    // origin's file system, and for the other origins of the page's host,
    // which the engine counts with it. The browser closes with the toast
    // naming the sites cleared (those that grew, and the page's), and at the
    // next visit every site concerned has nothing left and stays open; a
    // page of another site then comes within seconds, whatever the page
    // named. A site the page merely
    // framed (an address of it that answers 404, a port of its host where
    // nothing listens) keeps what it stored before.
    void siteStorageIsCappedOnDisk_data()
    {
        QTest::addColumn<QList<QUrl>>("before");   // visited first, storing under the limit
        QTest::addColumn<QUrl>("page");
        QTest::addColumn<int>("storers");   // pages (frames or the page) that store
        QTest::addColumn<QList<QUrl>>("next");   // visited next: nothing left, and open
        QTest::addColumn<QList<QUrl>>("kept");   // visited next: what they stored before is there
        QTest::addColumn<QStringList>("told");   // the sites the toast names
        QTest::newRow("a frame of another host")
            << QList<QUrl>{} << hoard(u"10"_s, framing(hoard(u"11"_s, u"cache=3072"_s))) << 1
            << QList<QUrl>{hoard(u"11"_s), hoard(u"10"_s)} << QList<QUrl>{} << QStringList{u"127.0.0.10"_s, u"127.0.0.11"_s};
        QTest::newRow("frames of two hosts, each under the limit")
            << QList<QUrl>{}
            << hoard(u"15"_s, framing(hoard(u"16"_s, u"cache=1536&"_s + framing(hoard(u"17"_s, u"idb=1536"_s)))))
            << 2 << QList<QUrl>{hoard(u"16"_s), hoard(u"17"_s), hoard(u"15"_s)} << QList<QUrl>{}
            << QStringList{u"127.0.0.15"_s, u"127.0.0.16"_s, u"127.0.0.17"_s};
        QTest::newRow("a page that stays busy") << QList<QUrl>{} << hoard(u"12"_s, u"cache=3072&busy=60000"_s) << 1
                                                << QList<QUrl>{hoard(u"12"_s)} << QList<QUrl>{} << QStringList{u"127.0.0.12"_s};
        QTest::newRow("the origin's file system") << QList<QUrl>{} << hoard(u"13"_s, u"fs=3072"_s) << 1
                                                  << QList<QUrl>{hoard(u"13"_s)} << QList<QUrl>{} << QStringList{u"127.0.0.13"_s};
        QTest::newRow("another port of the page's host")
            << QList<QUrl>{} << hoard(u"14"_s, framing(hoard(u"14b"_s, u"cache=3072"_s))) << 1
            << QList<QUrl>{hoard(u"14"_s), hoard(u"14b"_s)} << QList<QUrl>{} << QStringList{u"127.0.0.14"_s};
        QTest::newRow("a framed site that stored before, at an address that answers 404")
            << QList<QUrl>{hoard(u"18"_s, u"idb=64"_s)}
            << hoard(u"19"_s, u"idb=3072&"_s + framing(m_stores.at(u"18"_s)->url(u"/nothing-here"_s))) << 1
            << QList<QUrl>{hoard(u"19"_s)} << QList<QUrl>{hoard(u"18"_s)} << QStringList{u"127.0.0.19"_s};
        QTest::newRow("a framed site that stored before, at a port of its host where nothing listens")
            << QList<QUrl>{hoard(u"20"_s, u"idb=64"_s)}
            << hoard(u"21"_s, u"idb=3072&"_s + framing(QUrl(u"http://127.0.0.20:9/"_s))) << 1
            << QList<QUrl>{hoard(u"21"_s)} << QList<QUrl>{hoard(u"20"_s)} << QStringList{u"127.0.0.21"_s};
        QTest::newRow("100 origins named, none loading")
            << QList<QUrl>{} << hoard(u"22"_s, u"idb=3072&many=100"_s) << 1
            << QList<QUrl>{} << QList<QUrl>{} << QStringList{u"127.0.0.22"_s};
    }
    void siteStorageIsCappedOnDisk()
    {
        QFETCH(QList<QUrl>, before);
        QFETCH(QUrl, page);
        QFETCH(int, storers);
        QFETCH(QList<QUrl>, next);
        QFETCH(QList<QUrl>, kept);
        QFETCH(QStringList, told);
        const QString cleared = translated(u"web_view_storage_cleared"_s, {told.join(u", "_s)});
        for (const QUrl &storing : before) {
            QVERIFY(visit(storing));
            QVERIFY2(LoopWait::until([this] { return m_console.contains(u"hoard:stored"_s); }, LoadMs),
                     qPrintable(m_console.lines().join(u", ")));
        }
        // What was stored is on disk, and the engine has closed its
        // databases (which it may compact as it does), before the next page
        // starts measuring.
        if (!before.isEmpty()) {
            m_app.navigator().replaceAll(u"/support"_s);
            LoopWait::wait(5 * WebViewController::kStorageCheckMs);
        }
        m_app.notifier.toasts.clear();

        QVERIFY(visit(page));
        // What is being written counts (a file of the origin's file system
        // is on disk while the page writes it): the browser may close before
        // a page has said it is done, so the test waits for the close, and
        // then every page that stores had begun.
        QVERIFY2(LoopWait::until([this] { return closed(); }, LoadMs),
                 qPrintable(u"the browser stayed open: %1; the pages said %2"_s
                                .arg(m_app.navigator().stack().join(u" > "), m_console.lines().join(u", "))));
        QCOMPARE(linesStarting(u"hoard:storing"_s), storers);
        const QStringList toasts = m_app.notifier.toasts;

        for (const QUrl &site : next + kept) {
            QElapsedTimer loading;
            loading.start();
            QVERIFY(visit(site));
            QVERIFY(LoopWait::until([this] { return !m_console.first(u"hoard:had:"_s).isEmpty(); }, LoadMs));
            QVERIFY2(loading.elapsed() < kNextPageMs,
                     qPrintable(u"%1 came after %2 ms"_s.arg(site.toString()).arg(loading.elapsed())));
            const bool keeps = kept.contains(site);
            QVERIFY2((m_console.first(u"hoard:had:"_s) == u"hoard:had:0:0:0"_s) != keeps,
                     qPrintable(site.toString() + u" had "_s + m_console.first(u"hoard:had:"_s)));
            LoopWait::wait(3 * WebViewController::kStorageCheckMs);
            QVERIFY2(m_app.navigator().current() == u"/web_view"_s, qPrintable(site.toString() + u" was closed"_s));
        }
        // Then another site's page comes at once.
        QElapsedTimer loading;
        loading.start();
        QVERIFY(openPage(m_site, m_site.url(u"/bridge.html?after-a-cleared-visit"_s)));
        QVERIFY2(loading.elapsed() < kNextPageMs, qPrintable(u"the next page came after %1 ms"_s.arg(loading.elapsed())));
        QCOMPARE(toasts, QStringList{cleared});
        QCOMPARE(m_app.notifier.toasts, QStringList{cleared});
        m_app.navigator().replaceAll(u"/support"_s);
    }
};

WEB_VIEW_TEST_MAIN(tst_BrowserStorage)

#include "tst_browser_storage.moc"
