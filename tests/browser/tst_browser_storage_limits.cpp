// No host keeps more than the wallet's limit (2 MiB here), whatever the store
// and however many visits stored it, in a real web view (pages/keeps.html on
// loopback): WebSQL and service workers are off (what an earlier version let
// workers leave goes as the browser opens), and a page's local storage counts for its host,
// all its origins together, across visits. Visits each under the limit that
// add up past it end with the browser closed and the toast saying the site's
// data was cleared, and at the next visit every page of the host finds
// nothing left.

#include "pages/ecology/profile_usage.h"
#include "web_view_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What one site may keep: small enough for two visits to pass it together.
constexpr qint64 kStorageLimit = 2 * 1024 * 1024;
// What the profile keeps of all sites together, at most: four sites' limit.
constexpr qint64 kProfileCap = 4 * kStorageLimit;

}

class tst_BrowserStorageLimits : public QObject, protected WebViewFixture
{
    Q_OBJECT

    // Each row on loopback addresses of its own (the engine counts a host's
    // origins together): "41" and "41b" are two ports of one host.
    std::map<QString, std::unique_ptr<LoopbackSite>> m_sites;

    // `site`'s keeps.html doing what `query` asks.
    QUrl keeps(const QString &site, const QString &query = {}) const
    {
        QUrl page = m_sites.at(site)->url(u"/keeps.html"_s);
        page.setQuery(query);
        return page;
    }

    // `site`'s hoard.html (as tst_browser_storage's) doing what `query` asks.
    QUrl hoard(const QString &site, const QString &query = {}) const
    {
        QUrl page = m_sites.at(site)->url(u"/hoard.html"_s);
        page.setQuery(query);
        return page;
    }

    // Whether the engine has written `mark` into the profile's local
    // storage on disk: the start of a page's random text, stored as it is.
    static bool onDisk(const QString &mark)
    {
        QDirIterator files(QDir(WebViewController::storageFolder()).filePath(u"Local Storage/leveldb"_s), QDir::Files);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(mark.toLatin1()))
                return true;
        }
        return false;
    }

    bool closed() { return m_app.navigator().stack() == QStringList{u"/support"_s}; }
    static QString framed(const QUrl &frame) { return QString::fromLatin1(QUrl::toPercentEncoding(frame.toString())); }

    // What an earlier version's service workers left in the profile, planted
    // before the browser first opens: their registrations and scripts.
    static QStringList workerLeftovers()
    {
        const QDir workers(QDir(WebViewController::storageFolder()).filePath(u"Service Worker"_s));
        return {workers.filePath(u"Database/left-by-an-earlier-version"_s),
                workers.filePath(u"ScriptCache/left-by-an-earlier-version"_s)};
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(start(&error), qPrintable(error));
        for (const QString &site : {u"40"_s, u"41"_s, u"42"_s, u"43"_s, u"44"_s, u"45"_s, u"46"_s, u"47"_s, u"50"_s,
                                    u"51"_s, u"52"_s, u"53"_s, u"54"_s, u"55"_s, u"56"_s, u"57"_s, u"60"_s, u"61"_s, u"62"_s}) {
            m_sites[site] = std::make_unique<LoopbackSite>(QHostAddress(u"127.0.0."_s + site));
            QVERIFY2(m_sites[site]->isListening(), qPrintable(site));
        }
        m_sites[u"41b"_s] = std::make_unique<LoopbackSite>(QHostAddress(u"127.0.0.41"_s));
        QVERIFY(m_sites[u"41b"_s]->isListening());
        // A worker's script of 400 KiB that packs small nowhere.
        QByteArray big = "// ";
        for (int at = 0; at < 400 * 1024; ++at)
            big += char(0x21 + QRandomGenerator::global()->bounded(94));
        big += "\nself.addEventListener('install', () => self.skipWaiting());\n";
        for (auto &[name, site] : m_sites) {
            site->add(u"/keeps.html"_s, pageFile("keeps.html"));
            site->add(u"/keeps-worker.js"_s, pageFile("keeps-worker.js"), "text/javascript");
            site->add(u"/keeps-big.js"_s, big, "text/javascript");
            site->add(u"/hoard.html"_s, pageFile("hoard.html"));
        }
        WebViewController::setSiteStorageLimit(kStorageLimit);
        for (const QString &leftover : workerLeftovers()) {
            QVERIFY(QDir().mkpath(QFileInfo(leftover).path()));
            QFile file(leftover);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(64 * 1024, 'w')) == 64 * 1024);
        }
    }

    void cleanup() { leaveAfterFailure(); }

    // WebSQL, whose databases name no site the wallet could clear, is off:
    // a page cannot open one.
    void webSqlIsOff()
    {
        QVERIFY(visit(keeps(u"42"_s, u"sql=64"_s)));
        QVERIFY2(LoopWait::until([this] { return linesStarting(u"keeps:sql:"_s) == 1; }, LoadMs),
                 qPrintable(m_console.lines().join(u", ")));
        QVERIFY2(linesStarting(u"keeps:sql:refused:"_s) == 1, qPrintable(m_console.lines().join(u", ")));
        m_app.navigator().replaceAll(u"/support"_s);
    }

    // Service workers, which may go on storing after the browser has closed
    // and whose scripts lie in files that name no site, are off in every
    // frame: a page's registration is refused and the page goes on; at the
    // next visit nothing of theirs is kept, and nothing an earlier version
    // let workers leave (planted above) is left once the browser has opened.
    // A worker told to fill Cache Storage after the page is gone; scripts of
    // 1.2 MiB a visit registered over visits of one host; a frame of another
    // host registering that worker.
    void serviceWorkersAreOff_data()
    {
        QTest::addColumn<QList<QUrl>>("visits");   // each registers in one frame
        QTest::addColumn<QList<QUrl>>("next");     // visited next: nothing kept
        QTest::newRow("a worker filling Cache Storage after the browser closes")
            << QList<QUrl>{keeps(u"43"_s, u"sw=fill"_s)} << QList<QUrl>{keeps(u"43"_s, u"sw=look"_s)};
        QList<QUrl> visits;
        for (int version = 0; version < 4; ++version)
            visits << keeps(u"44"_s, u"sw=scripts&v=%1"_s.arg(version));
        QTest::newRow("worker scripts over visits of one host") << visits << QList<QUrl>{keeps(u"44"_s, u"sw=look"_s)};
        const QString frame = QString::fromLatin1(QUrl::toPercentEncoding(keeps(u"46"_s, u"sw=fill"_s).toString()));
        QTest::newRow("a frame of another host") << QList<QUrl>{keeps(u"45"_s, u"frame="_s + frame)}
                                                 << QList<QUrl>{keeps(u"46"_s, u"sw=look"_s), keeps(u"45"_s, u"sw=look"_s)};
    }
    void serviceWorkersAreOff()
    {
        QFETCH(QList<QUrl>, visits);
        QFETCH(QList<QUrl>, next);
        for (const QUrl &page : visits) {
            QVERIFY(visit(page));
            QVERIFY2(LoopWait::until([this] { return linesStarting(u"keeps:sw:"_s) > 0; }, LoadMs),
                     qPrintable(m_console.lines().join(u", ")));
            QVERIFY2(linesStarting(u"keeps:sw:refused:"_s) == 1, qPrintable(m_console.lines().join(u", ")));
            m_app.navigator().replaceAll(u"/support"_s);
        }
        for (const QUrl &page : next) {
            QVERIFY(visit(page));
            QVERIFY2(LoopWait::until([this] { return linesStarting(u"keeps:sw:kept:"_s) > 0; }, LoadMs),
                     qPrintable(m_console.lines().join(u", ")));
            QVERIFY2(m_console.contains(u"keeps:sw:kept:0:0"_s), qPrintable(page.toString() + u": "_s
                                                                           + m_console.lines().join(u", ")));
            m_app.navigator().replaceAll(u"/support"_s);
        }
        for (const QString &leftover : workerLeftovers())
            QVERIFY2(!QFileInfo::exists(leftover), qPrintable(leftover));
        const ProfileUsage usage = ProfileUsage::measure(WebViewController::storageFolder());
        for (const QUrl &page : visits + next)
            QVERIFY(usage.hosts.value(page.host()).bytes <= kStorageLimit);
    }

    // Visits of one host, each storing 1.25 MiB of local storage, under the
    // limit: the first is left once its text is on disk; the second passes
    // the limit with it, the browser closes with the toast naming it, and
    // the next visits of the host's pages find nothing. One origin twice
    // (random text), and two ports of one host (the second's text one letter
    // over and over, which the engine packs small on disk).
    void visitsUnderTheLimitAddUp_data()
    {
        QTest::addColumn<QUrl>("first");   // its text starts with its "mark"
        QTest::addColumn<QUrl>("second");
        QTest::addColumn<QList<QUrl>>("next");   // visited next: nothing left
        QTest::newRow("one origin, two visits")
            << keeps(u"40"_s, u"ls=1280&key=first&mark=keeps-40-first"_s) << keeps(u"40"_s, u"ls=1280&key=second"_s)
            << QList<QUrl>{keeps(u"40"_s)};
        QTest::newRow("two ports of one host")
            << keeps(u"41"_s, u"ls=1280&mark=keeps-41-first"_s) << keeps(u"41b"_s, u"ls=1280&fill=same"_s)
            << QList<QUrl>{keeps(u"41"_s), keeps(u"41b"_s)};
    }
    void visitsUnderTheLimitAddUp()
    {
        QFETCH(QUrl, first);
        QFETCH(QUrl, second);
        QFETCH(QList<QUrl>, next);
        const QString cleared = translated(u"web_view_storage_cleared"_s, {second.host()});
        m_app.notifier.toasts.clear();

        QVERIFY(visit(first));
        QVERIFY2(LoopWait::until([this] { return m_console.contains(u"keeps:stored"_s); }, LoadMs),
                 qPrintable(m_console.lines().join(u", ")));
        const QString mark = QUrlQuery(first).queryItemValue(u"mark"_s);
        QVERIFY2(LoopWait::until([&] { return onDisk(mark); }, StepMs), qPrintable(mark));
        QVERIFY2(m_app.notifier.toasts.isEmpty(), qPrintable(m_app.notifier.toasts.join(u", ")));

        QVERIFY(visit(second));
        QVERIFY2(LoopWait::until([this] { return m_console.contains(u"keeps:stored"_s) || closed(); }, LoadMs),
                 qPrintable(m_console.lines().join(u", ")));
        QVERIFY2(LoopWait::until([this] { return closed(); }, StepMs),
                 qPrintable(u"the browser stayed open: %1"_s.arg(m_app.navigator().stack().join(u" > "))));
        QCOMPARE(m_app.notifier.toasts, QStringList{cleared});

        for (const QUrl &page : next) {
            QVERIFY(visit(page));
            QVERIFY(LoopWait::until([this] { return !m_console.first(u"keeps:had:"_s).isEmpty() || closed(); }, LoadMs));
            QVERIFY2(!closed(), qPrintable(page.toString() + u" was closed"_s));
            QVERIFY2(m_console.first(u"keeps:had:"_s) == u"keeps:had:0"_s,
                     qPrintable(page.toString() + u" kept "_s + m_console.first(u"keeps:had:"_s)));
            QCOMPARE(m_app.notifier.toasts, QStringList{cleared});
        }
        m_app.navigator().replaceAll(u"/support"_s);
    }

    // A page that frames a host it never used before at each visit, which
    // stores 1.5 MiB (under the limit for one host and for one visit): what
    // the sites keep in the profile stays within the cap. The visit that
    // would pass it ends with the browser closed and the toast naming its
    // sites (the page's and the fresh host), whose data goes; the hosts of
    // the earlier visits keep theirs.
    void aFreshHostEachVisitStaysWithinTheProfile()
    {
        m_app.notifier.toasts.clear();
        QStringList told;
        for (int visitNumber = 0; visitNumber < 8; ++visitNumber) {
            const QString fresh = QString::number(50 + visitNumber);
            const QString frame = QString::fromLatin1(QUrl::toPercentEncoding(hoard(fresh, u"idb=1536"_s).toString()));
            QVERIFY(visit(hoard(u"47"_s, u"frame="_s + frame)));
            QVERIFY2(LoopWait::until([this] { return m_console.contains(u"hoard:stored"_s) || closed(); }, LoadMs),
                     qPrintable(m_console.lines().join(u", ")));
            // Measured while the browser is open.
            (void)LoopWait::until([this] { return closed(); }, 3 * WebViewController::kStorageCheckMs);
            if (closed()) {
                told << translated(u"web_view_storage_cleared"_s, {u"127.0.0.47, 127.0.0."_s + fresh});
                QVERIFY(visit(hoard(fresh)));
                QVERIFY(LoopWait::until([this] { return !m_console.first(u"hoard:had:"_s).isEmpty(); }, LoadMs));
                QVERIFY2(m_console.first(u"hoard:had:"_s) == u"hoard:had:0:0:0"_s, qPrintable(fresh + u" kept "_s + m_console.first(u"hoard:had:"_s)));
            }
            m_app.navigator().replaceAll(u"/support"_s);
            // The engine closes the fresh host's database (and may compact
            // it) before the next visit measures.
            LoopWait::wait(5 * WebViewController::kStorageCheckMs);
        }
        const ProfileUsage usage = ProfileUsage::measure(WebViewController::storageFolder());
        qint64 kept = 0;
        QStringList hosts;
        for (auto host = usage.hosts.cbegin(); host != usage.hosts.cend(); ++host) {
            kept += host->bytes;
            hosts << u"%1: %2"_s.arg(host.key()).arg(host->bytes);
        }
        QVERIFY2(kept <= kProfileCap, qPrintable(u"the profile keeps %1 bytes (%2)"_s.arg(kept).arg(hosts.join(u", "))));
        QVERIFY(!told.isEmpty());
        QCOMPARE(m_app.notifier.toasts, told);
        // The first visit's host was not the one to go.
        QVERIFY(visit(hoard(u"50"_s)));
        QVERIFY(LoopWait::until([this] { return !m_console.first(u"hoard:had:"_s).isEmpty(); }, LoadMs));
        QCOMPARE(m_console.first(u"hoard:had:"_s), u"hoard:had:0:1572864:0"_s);
        m_app.navigator().replaceAll(u"/support"_s);
    }

    // A page of another site opens while the cleaner still clears a host
    // (it does not wait for it), and frames that host, which stores past
    // the limit meanwhile: the browser closes again, and at the next visit
    // that host keeps nothing.
    void aHostStoredIntoWhileClearedIsClearedAgain()
    {
        QVERIFY(visit(hoard(u"60"_s, u"frame="_s + framed(hoard(u"61"_s, u"idb=3072"_s)))));
        QVERIFY(LoopWait::until([this] { return closed(); }, LoadMs));
        m_app.notifier.toasts.clear();
        QVERIFY(visit(hoard(u"62"_s, u"frame="_s + framed(hoard(u"61"_s, u"idb=6144"_s)))));
        QVERIFY2(LoopWait::until([this] { return closed(); }, LoadMs),
                 qPrintable(u"the browser stayed open; the profile keeps %1 bytes of 127.0.0.61"_s
                                .arg(ProfileUsage::measure(WebViewController::storageFolder())
                                         .hosts.value(u"127.0.0.61"_s).bytes)));
        QCOMPARE(m_app.notifier.toasts.size(), 1);
        QVERIFY(visit(hoard(u"61"_s)));
        QVERIFY(LoopWait::until([this] { return !m_console.first(u"hoard:had:"_s).isEmpty(); }, LoadMs));
        QCOMPARE(m_console.first(u"hoard:had:"_s), u"hoard:had:0:0:0"_s);
        m_app.navigator().replaceAll(u"/support"_s);
    }
};

WEB_VIEW_TEST_MAIN(tst_BrowserStorageLimits)

#include "tst_browser_storage_limits.moc"
